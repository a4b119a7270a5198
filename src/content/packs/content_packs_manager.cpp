/*
 * Decides whether the pack downloads may start, then runs the cache scan before the loader, which
 * queues what the scan left unmarked.
 */
#include "content/packs/content_packs_manager.h"

#include <limits>

#include "assets/files/local/assets_model.h"
#include "content/packs/cache_scanner.h"
#include "content/packs/content_packs_loader.h"
#include "content/store/content.h"
#include "content/tables/content_tables.h"

namespace zavudu {

void ContentPacksManager::TryActivate(int32_t currentLevel) {
  if (activated_) return;
  const auto settings = context->content->GetSettings<ContentPackSettingsEntry>();
  if (!settings) return;
  const auto& enabled = ContentPacksLoaderDeveloperSettings::enabled;
  // With a threshold of 10, level 9 returns and level 10 goes on. `activated_` is still false
  // here, so a later call tries again.
  if (enabled ? !*enabled : currentLevel < settings->AllowLoadAfterLevel) return;
  AssetFileData::obsoleteLimit = std::numeric_limits<int32_t>::max();
  activated_ = true;
  GetSharedObject<CacheScanner>()->ReadCache();
  GetSharedObject<ContentPacksLoader>()->Start();
}

}  // namespace zavudu
