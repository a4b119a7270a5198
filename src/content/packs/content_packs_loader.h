#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "core/context/context_instance.h"
#include "core/events/event.h"

namespace zavudu {

class ContentModel;
class FilesManager;
class FilesManagerModel;
class IContentPacksStatistics;
class OnlineModel;
class TaskQueue;
struct AssetFileData;

/// Developer switches of the content packs; off in release builds.
struct ContentPacksLoaderDeveloperSettings {
  /// Kept for testers' switch files; nothing in this build reads it.
  static inline bool disableDeleteObsoleteCacheFiles = false;
  /// Logs the missing assets and each finished download.
  static inline bool log = false;
  /// When set, decides in place of the level threshold.
  static inline std::optional<bool> enabled;
};

/// The files manager and the queue of background pack downloads.
struct ContentPacksLoaderEnvironment {
  Ref<FilesManager> filesManager;
  std::unique_ptr<TaskQueue> loadingQueue;
};

/// Downloads one asset at a time into the cache.
class AssetLoader : public Tracked {
 public:
  explicit AssetLoader(ContentPacksLoaderEnvironment& environment) : environment_(environment) {}

  void Load(AssetFileData& asset);

  AssetFileData* lastAsset = nullptr;
  /// The request has ended, downloaded or not.
  Event<AssetLoader&> Loaded;

 private:
  ContentPacksLoaderEnvironment& environment_;
};

/// Downloads the assets of the packs that are not on the device, `background_thread_count` at a
/// time, while the device is online. The queue is filled once.
class ContentPacksLoader : public SharedObjectWithDisposeFlagCheck {
 public:
  ContentPacksLoader();
  ~ContentPacksLoader() override;

  void Start();

 private:
  void TryLoadNextAsset();
  void FreeLoader(AssetLoader& loader);
  void Report(const AssetFileData& asset, int32_t status);

  Ref<ContentModel> model_;
  std::deque<AssetFileData*> assetsToLoad_;
  ContentPacksLoaderEnvironment environment_;
  std::vector<std::unique_ptr<AssetLoader>> loaders_;
  std::deque<AssetLoader*> loader_;
  Ref<OnlineModel> onlineModel_;
  Ref<IContentPacksStatistics> statistics_;
  Ref<FilesManagerModel> filesManager_;
  bool locked_ = false;
};

}  // namespace zavudu
