#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/context/context_instance.h"

namespace zavudu {

class FileHolder;

/// The process-wide registry of holders by address, shared by every files manager, with the
/// default content hostings and the cache folder. A service of "Permanent".
class FilesManagerModel : public SharedObjectWithDisposeFlagCheck {
 public:
  /// The cache file of an address under `cacheFolder`: every "://" and "?" becomes "_", and the
  /// slashes stay as sub-folders. Empty when the address would leave the folder (a "..", a leading
  /// "/", a "\" or a NUL), so that no server-given address reads or writes outside it.
  static std::string CachedPath(const std::string& cacheFolder, const std::string& fileUrl);

  /// The cache file of `fileUrl`, or empty; see `CachedPath`.
  std::string GetCachedPath(const std::string& fileUrl) const;
  /// Takes the content hostings of the version model.
  void Apply();

  /// Every holder of the process by its address.
  std::map<std::string, std::shared_ptr<FileHolder>> allFiles_;
  /// Base addresses of the content hostings, each ending with "/".
  std::vector<std::string> defaultHosting;
  /// Unloading also takes holders whose unloading is forbidden; set before "Permanent" is rebuilt.
  bool allowTotalUnload = false;
  /// The "cache" folder under the data folder; made when missing.
  std::string CacheFolder;

 protected:
  void Initialize() override;

 private:
  void SetCachedPath();
};

}  // namespace zavudu
