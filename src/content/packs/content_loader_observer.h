#pragma once

#include <set>
#include <string>

#include "core/context/context_instance.h"

namespace zavudu {

class ContentModel;
class IContentPacksStatistics;

/// Reports the urgent downloads of pack files: those that the game requests without `silent`,
/// from the hostings, of packs that do not ship with the application.
class ContentLoaderObserver : public SharedObjectWithDisposeFlagCheck {
 protected:
  void Initialize() override;

 private:
  void HandleFileAdded();
  void HandleFileLoaded();
  void Report(const std::string& file, int32_t status);

  Ref<IContentPacksStatistics> statistics_;
  Ref<ContentModel> model_;
  std::set<std::string> observable_;
};

}  // namespace zavudu
