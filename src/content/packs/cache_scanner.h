#pragma once

#include <set>
#include <string>

#include "core/context/context_instance.h"

namespace zavudu {

class AssetsModel;
class FilesManager;

/// Files each packaged-database record under its pack and marks the ones that are on the device.
class CacheScanner : public SharedObject {
 public:
  void ReadCache();

 private:
  Ref<AssetsModel> assetsModel_;
  Ref<FilesManager> filesManager_;
  /// Paths below the cache folder that no record has claimed.
  std::set<std::string> cachedFiles_;
  /// Cached paths of obsolete records.
  std::set<std::string> obsoleteFiles_;
};

}  // namespace zavudu
