#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/jobs.h"

namespace engine {

/// Named entries of bytes, one file each under "storage" in the data folder.
///
/// Operations take effect in the order asked, off the main thread, and all finish before the engine
/// ends. Each completes on a later frame; a failure that nobody listens for is logged. A name that
/// would leave the folder throws std::invalid_argument at once.
class Storage : public Module {
 public:
  void Exists(std::string_view name, Completion<bool> done);

  /// Completes with nothing when there is no such entry.
  void Load(std::string_view name, Completion<std::optional<std::string>> done);

  /// Whatever fails, the entry is wholly the old one or wholly the new one.
  void Save(std::string_view name, std::string bytes, Completion<> done = {});

  /// A missing entry is no failure.
  void Delete(std::string_view name, Completion<> done = {});

  /// Removes an entry that could not be understood, but keeps its file; see SetFileAside.
  void SetAside(std::string_view name, Completion<> done = {});

  std::string PathOf(std::string_view name) const;

 private:
  Jobs& jobs_ = Get<Jobs>();
};

}  // namespace engine
