#pragma once

#include <optional>
#include <string>

#include "core/context/context_instance.h"

namespace zavudu {

/// Writes fresh downloads into the cache folder. A write goes to a temporary file that is then
/// renamed, so a cut write never leaves a file that later starts would serve.
class CacheManager : public SharedObjectWithDisposeFlagCheck {
 public:
  /// Writes `data` when it has a byte and `absolutePath` names no file yet, then calls back. Under
  /// the `disableCache` switch nothing happens, not even the callback. `sync` is not read: the
  /// write is always done now.
  void SaveFileToCache(const std::optional<std::string>& data, const std::string& absolutePath,
                       bool sync, const Action& callback);

 private:
  void Cache(const std::string& data, const std::string& absolutePath);
};

}  // namespace zavudu
