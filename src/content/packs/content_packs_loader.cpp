/*
 * Works through a queue of missing pack assets with a fixed set of loaders. `Start` fills the
 * queue and the list of free loaders, `loader_`; `TryLoadNextAsset` pairs a free loader with the
 * next asset; the loader's `Loaded` event leads to `FreeLoader`, which puts it back and tries
 * again. A change of the connection state triggers a try as well. `CacheScanner::ReadCache` must
 * run before `Start`, or the packs have no assets to queue.
 */
#include "content/packs/content_packs_loader.h"

#include "assets/files/file_holder.h"
#include "assets/files/files_manager.h"
#include "assets/files/files_manager_model.h"
#include "assets/files/local/assets_model.h"
#include "content/packs/content_model.h"
#include "content/packs/content_packs_statistics.h"
#include "content/store/content.h"
#include "content/tables/content_tables.h"
#include "core/tasks/task_queue.h"
#include "core/versions/online_model.h"
#include "foundation/collections/array_utils.h"
#include "foundation/text/format.h"

namespace zavudu {

void AssetLoader::Load(AssetFileData& asset) {
  // Set before the request is made, because `FreeLoader` reads it and a cached file can end the
  // request inside this call.
  lastAsset = &asset;
  LoadFileArgs args(asset.p, FileType::Bytes);
  args.queue = environment_.loadingQueue.get();
  args.silent = args.errorless = args.unloadAfterCache = true;
  args.cacheCallback = {this, [this](const std::shared_ptr<FileHolder>&) { Loaded.Invoke(*this); }};
  environment_.filesManager->AddLoadTask(std::move(args));
}

// Both are defined here because destroying the `unique_ptr` to `TaskQueue` needs the full type,
// which the header only declares.
ContentPacksLoader::ContentPacksLoader() = default;
ContentPacksLoader::~ContentPacksLoader() = default;

void ContentPacksLoader::Start() {
  const auto settings = context->content->GetSettings<ContentPackSettingsEntry>();
  if (!settings) return;
  environment_.filesManager = GetSharedObject<FilesManager>();
  environment_.loadingQueue = std::make_unique<TaskQueue>("Content packs");
  environment_.loadingQueue->SetContext(context);
  model_ = GetSharedObject<ContentModel>();
  statistics_ = TryGetSharedObject<IContentPacksStatistics>();
  filesManager_ = GetSharedObject<FilesManagerModel>();
  const auto assetsOf = [](const auto& pack) { return &pack.second.assets; };
  for (AssetFileData* asset : EnumerateArray(model_->packs | std::views::transform(assetsOf))) {
    if (!asset->Obsolete() && !asset->cached) assetsToLoad_.push_back(asset);
  }
  if (ContentPacksLoaderDeveloperSettings::log) {
    std::string missing = Format("{0} assets missing: ", assetsToLoad_.size());
    for (const AssetFileData* asset : assetsToLoad_) missing += "\n" + asset->p;
    Log::Info("{0}", missing);
  }
  if (assetsToLoad_.empty()) return;
  for (int i = 0; i < settings->BackgroundThreadCount; ++i) {
    auto& loader = *loaders_.emplace_back(std::make_unique<AssetLoader>(environment_));
    AddDisposable(loader.Loaded.Subscribe(this, &ContentPacksLoader::FreeLoader));
    // `loaders_` owns the loaders and `loader_` only borrows the free ones. The pointers stay
    // valid while `loaders_` grows, as each loader has its own allocation.
    loader_.push_back(&loader);
  }
  onlineModel_ = GetSharedObject<OnlineModel>();
  AddDisposable(onlineModel_->hasInternetConnection.ChangedEvent().Subscribe(
      this, &ContentPacksLoader::TryLoadNextAsset));
  TryLoadNextAsset();
}

void ContentPacksLoader::TryLoadNextAsset() {
  if (!onlineModel_->hasInternetConnection.Value() || locked_) return;
  // A request that ends inside `Load` comes back here through `FreeLoader`. The lock turns that
  // nested call away, and the running loop picks up the returned loader. With one loader and three
  // cached assets, this makes three turns of one loop instead of calls nested three deep.
  locked_ = true;
  while (!loader_.empty() && !assetsToLoad_.empty()) {
    AssetFileData& asset = *assetsToLoad_.front();
    assetsToLoad_.pop_front();
    // Such an asset leaves the queue without using up a loader and without a report.
    if (filesManager_->allFiles_.contains(asset.p)) continue;
    AssetLoader& loader = *loader_.front();
    loader_.pop_front();
    // Reported first: a download found in the cache ends inside `Load`.
    Report(asset, ContentPackFileStatus::StartBackground);
    loader.Load(asset);
  }
  locked_ = false;
}

void ContentPacksLoader::FreeLoader(AssetLoader& loader) {
  Report(*loader.lastAsset, ContentPackFileStatus::Complete);
  if (ContentPacksLoaderDeveloperSettings::log) {
    Log::Info("Missing asset loaded: {0}", loader.lastAsset->p);
  }
  loader_.push_back(&loader);
  TryLoadNextAsset();
}

void ContentPacksLoader::Report(const AssetFileData& asset, int32_t status) {
  if (!statistics_) return;
  const auto pack = context->content->Get<ContentPackEntry>(asset.k);
  statistics_->SendFileDownload(status, asset.k, pack ? pack->Level : 0, asset.p);
}

}  // namespace zavudu
