#include "assets/files/local/cache_manager.h"

#include "assets/files/files_developer_settings.h"
#include "engine/files/files.h"
#include "core/events/safe_invoke.h"
#include "foundation/io/io_utils.h"

namespace zavudu {

void CacheManager::SaveFileToCache(const std::optional<std::string>& data,
                                   const std::string& absolutePath, bool /*sync*/,
                                   const Action& callback) {
  if (FilesDeveloperSettings::disableCache) return;
  if (data && !data->empty() && !absolutePath.empty() && !engine::FileExists(absolutePath)) {
    Cache(*data, absolutePath);
  }
  SafeInvoke(callback);
}

void CacheManager::Cache(const std::string& data, const std::string& absolutePath) {
  if (engine::FileExists(absolutePath)) return;
  if (FilesDeveloperSettings::debug) Log::Info("file: Save to cache {0} start", absolutePath);
  IOUtils::TrySaveFile(absolutePath, data);
  if (FilesDeveloperSettings::debug) Log::Info("file: Save to cache {0} end", absolutePath);
}

}  // namespace zavudu
