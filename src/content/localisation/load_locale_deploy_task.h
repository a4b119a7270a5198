#pragma once

#include "content/deploy/load_content_task.h"

namespace zavudu {

/// Fetches the language file of the chosen language beside the content file and installs it: its
/// row texts go to `ContentMap::localeMap` and its free texts become the `Localisation` getter. A
/// file that is missing or cannot be read is reported and skipped; the chain goes on.
class LoadLocaleDeployTask final : public LoadDeployTaskBase {
 public:
  /// The "lang_texts" lookup of the installed file.
  static bool LocalisationGetter(std::string_view key, std::string& translation);

 protected:
  std::string GetUrl() override;
  void OnComplete(const std::shared_ptr<FileHolder>& file) override;
};

}  // namespace zavudu
