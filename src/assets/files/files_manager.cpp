/*
 * Serves the file requests of one context and answers the requesters when their files are done.
 * AddLoadTask completes the request, then tries the shared registry, this layer's map, the
 * package, the cache and last a remote load, and either answers at once or waits for the holder's
 * Loaded event. InvokeCallback raises the file event, starts the cache step and then runs the
 * requester's callbacks. Layers share holders through the model's registry, so removals compare
 * the holder as well as its address. Initialize must come first, because without the map and the
 * model requests are refused.
 */
#include "assets/files/files_manager.h"

#include <algorithm>

#include "assets/files/file_events.h"
#include "assets/files/file_holder.h"
#include "assets/files/file_holder_fabric.h"
#include "assets/files/files_developer_settings.h"
#include "assets/files/files_manager_model.h"
#include "assets/files/load_file_task.h"
#include "assets/files/local/cache_manager.h"
#include "assets/files/safe_path.h"
#include "core/config/compile_constants.h"
#include "core/developer/debug_method.h"
#include "core/tasks/task_queue.h"
#include "core/time/engine_events.h"
#include "engine/files/files.h"
#include "engine/files/folders.h"
#include "foundation/collections/array_utils.h"
#include "foundation/text/format.h"

namespace zavudu {

FilesManager::FilesManager() = default;
FilesManager::~FilesManager() = default;

void FilesManager::Initialize() {
  model_ = GetSharedObject<FilesManagerModel>();
  cacheManager_ = GetSharedObject<CacheManager>();
  defaultQueue_ = std::make_unique<TaskQueue>("FilesManager " + context->name);
  defaultQueue_->SetContext(context);
  // The fabric keeps a reference to this map, so the map has to exist before the fabric is made.
  files_.emplace();
  Log::Info("[FilesManager {1}]: streaming assets folder: {0}", engine::PackageFolder(),
            context->name);
  fabric_ = std::make_unique<FileHolderFabric>(*model_, *files_, context);
}

std::shared_ptr<FileHolder> FilesManager::AddLoadTask(LoadFileArgs args) {
  LoadType loadType = LoadType::Undefined;
  return AddLoadTask(std::move(args), loadType);
}

std::shared_ptr<FileHolder> FilesManager::AddLoadBundleTask(const std::string& fileUrl,
                                                            FileCallback callback) {
  LoadFileArgs args(fileUrl, FileType::UncompressedBundle);
  args.callback = std::move(callback);
  return AddLoadTask(std::move(args));
}

std::shared_ptr<FileHolder> FilesManager::AddLoadTask(LoadFileArgs args, LoadType& loadType) {
  args.context = context;
  loadType = LoadType::Undefined;
  if (!args.IsValid()) {
    Exc::Report(ExcMap::MINOR_RUNTIME_ERROR,
                "Do not use parameterless constructor of LoadFileArgs!");
    return nullptr;
  }
  if (!files_ || !model_) {
    Exc::Report(ExcMap::MINOR_RUNTIME_ERROR,
                "Files manager is not inited! File will not be loaded!");
    return nullptr;
  }
  // Filled in before a holder copies the request, because ServeFromGlobal later compares the
  // queues of both requests.
  if (!args.queue) args.queue = defaultQueue_.get();
  if (args.useDefaultHosting) args.defaultHostings = model_->defaultHosting;
  args.remoteUrl = args.fileUrl;
  // A path given by the requester is kept; otherwise only cached files from the default hostings
  // get one.
  if (args.useCache() && args.useDefaultHosting && args.absoluteLocalFileName.empty()) {
    args.absoluteLocalFileName = model_->GetCachedPath(args.fileUrl);
  }

  std::shared_ptr<FileHolder> holder;
  // Clearing useMemory skips only the shared registry, as ServeLocally still looks in this layer's
  // map. In turn, forceRemote skips the map, the package and the cache, but not the registry.
  if (args.useMemory) holder = ServeFromGlobal(args, loadType);
  if (!holder && !args.forceRemote) holder = ServeLocally(args, loadType);
  if (!holder) {
    // A local-only request that found nothing is still answered, with a null holder.
    if (args.forceLocal) {
      InvokeCallback(nullptr, args);
      return nullptr;
    }
    holder = fabric_->GetRemoteFile(args);
    loadType = LoadType::Remote;
  }
  holder->loadType = loadType;
  LogRequest(args, holder.get(), loadType);

  if (holder->Done()) {
    InvokeCallback(holder, args);
  } else {
    // The flag is shared, so copies of the handler agree on whether the request has been answered.
    auto answered = std::make_shared<bool>(false);
    // The handler lives inside the holder's own event, so a strong pointer to the holder would
    // keep it alive in a cycle. The request is captured as it stands now, with the address and
    // paths set while it was served.
    holder->Loaded.Subscribe(this, [this, answered, weak = std::weak_ptr(holder), args] {
      if (std::exchange(*answered, true)) return;
      if (const auto loaded = weak.lock()) InvokeCallback(loaded, args);
    });
  }
  RaiseFileEvent(true, holder, loadType);
  return holder;
}

std::shared_ptr<FileHolder> FilesManager::ServeFromGlobal(LoadFileArgs& args, LoadType& loadType) {
  const auto found = model_->allFiles_.find(args.fileUrl);
  if (found == model_->allFiles_.end()) return nullptr;
  // A copy, not a reference: the map entry may be erased below while the holder is still in use.
  const std::shared_ptr<FileHolder> holder = found->second;
  if (holder->disposed || FileHolderFabric::Failed(*holder)) {
    // A failed load is dropped so that this request tries again.
    if (holder->disposed) Unload(holder);
    // Unload does not run for a failed holder and returns early for one with forbidUnload, so both
    // maps are cleared here. The comparison spares a different holder stored under the same
    // address.
    if (model_->allFiles_.contains(args.fileUrl) && model_->allFiles_[args.fileUrl] == holder) {
      model_->allFiles_.erase(args.fileUrl);
    }
    if (files_->contains(args.fileUrl) && (*files_)[args.fileUrl] == holder) {
      files_->erase(args.fileUrl);
    }
    return nullptr;
  }
  // A new request cancels an unload that was waiting for the load to end.
  holder->markedForUnload = false;
  if (!fabric_->CheckIfSameFile(args, *holder)) {
    // Forgotten here too, so that the layer's map does not offer it again.
    if (const auto mine = files_->find(args.fileUrl);
        mine != files_->end() && mine->second == holder) {
      files_->erase(mine);
    }
    return nullptr;
  }
  loadType = LoadType::MemoryGlobal;
  LoadFileTask* task = holder->FileTask();
  if (task && task->State != LoadState::Loaded && !holder->Done() &&
      holder->args().queue != args.queue) {
    // While this is set Unload returns at once. In this class only DisposeIfInitialized clears it,
    // and for such a holder only when allowTotalUnload is set.
    holder->forbidUnload = true;
    if (FilesDeveloperSettings::debug || holder->logState) {
      Log::Info(
          "Attempt to load file, that is already loading in another queue {2} task {0} in "
          "layer {1}",
          args.fileUrl, context->name, ToString(loadType));
    }
    task->Priority = args.priority;
    // The running load joins the second queue with the new request's priority, so that queue
    // covers it without a second load.
    args.queue->Add(*task);
  }
  return holder;
}

std::shared_ptr<FileHolder> FilesManager::ServeLocally(LoadFileArgs& args, LoadType& loadType) {
  if (auto holder = fabric_->GetFromMemory(args)) {
    loadType = LoadType::MemoryLayer;
    return holder;
  }
  const std::string cacheFile = args.absoluteLocalFileName;
  // The field points into the package while packaged files are tried, and the holder copies it in
  // that state. An empty result skips the package.
  args.absoluteLocalFileName = JoinInside(engine::PackageFolder(), args.fileUrl);
  std::shared_ptr<FileHolder> holder;
  if (!args.absoluteLocalFileName.empty()) {
    holder = fabric_->GetFromStreamingAssets(args);
    if (!holder && args.preferStreamingAssets) holder = fabric_->TryFindOldVersion(args);
  }
  if (holder) {
    loadType = LoadType::StreamingAssets;
    return holder;
  }
  // Put back so that the cache lookup below, or a remote load after it, sees the cache path again.
  args.absoluteLocalFileName = cacheFile;
  if (args.readCache && !cacheFile.empty() && engine::FileExists(cacheFile)) {
    loadType = LoadType::Cache;
    return fabric_->GetLocalFile(args);
  }
  return nullptr;
}

void FilesManager::LogRequest(const LoadFileArgs& args, FileHolder* holder, LoadType loadType) {
  // A remote load that only fills the cache, marked by unloadAfterCache, is left to the detailed
  // log below.
  if (loadType == LoadType::Remote && !args.unloadAfterCache) {
    Log::Info("Add load {2} task {0} in layer {1}", args.GetDisplayUrl(), context->name, "Remote");
    if (holder) holder->logState = true;
    const bool retail = CompileConstants::RETAIL && !CompileConstants::EDITOR;
    if (!args.silentLoadOnRelease && (retail || FilesDeveloperSettings::errorOnRemoteFileLoading)) {
      Exc::Report(ExcMap::MINOR_RUNTIME_ERROR, REMOTE_LOAD_ON_RELEASE + args.fileUrl + "!");
    }
    return;
  }
  if (!FilesDeveloperSettings::debugEvenMore) return;
  // The first match wins: a forceLocal request served from the cache is logged as Preload, not as
  // Cache.
  const std::string kind = loadType == LoadType::Remote ? "RemoteToCache"
                           : args.forceLocal            ? "Preload"
                                                        : std::string(ToString(loadType));
  Log::Info("Add load {2} task {0} in layer {1}", args.fileUrl, context->name, kind);
}

void FilesManager::InvokeCallback(const std::shared_ptr<FileHolder>& holder,
                                  const LoadFileArgs& args) {
  if (holder) {
    if (holder->logState) Log::Info("Loaded {0}", holder->args().GetDisplayUrl());
    RaiseFileEvent(false, holder, holder->loadType);
    // Caching follows the holder's own request, since args may belong to a later requester that
    // was served from memory.
    const LoadFileArgs& own = holder->args();
    // For a packaged file absoluteLocalFileName points into the package, so the cache path is
    // asked for anew.
    const std::string path =
        own.isStreamingAssets ? model_->GetCachedPath(own.fileUrl) : own.absoluteLocalFileName;
    const bool loaded = holder->State() == LoadState::Loaded;
    if (own.writeCacheByDefault() && loaded && holder->bytesForCache && !path.empty() &&
        cacheManager_) {
      const Ref<FilesManager> self = this;
      cacheManager_->SaveFileToCache(holder->bytesForCache, path, own.syncCache,
                                     Action::Unowned([self, holder, args] {
                                       if (self) self->CacheCallback(holder, args);
                                     }));
    } else if (!FilesDeveloperSettings::disableCache) {
      CacheCallback(holder, args);
    }
  }
  // Event handlers and cache callbacks have run by now and may have disposed this manager.
  if (Disposed()) return;
  // The cache step may have unloaded the holder, and then the requester's callbacks do not run. A
  // null holder still reaches them as the sign of a failed request.
  if (!holder || !holder->disposed) {
    SafeInvoke(args.callback, holder);
    SafeInvoke(args.parameterlessCallback);
  }
}

void FilesManager::CacheCallback(const std::shared_ptr<FileHolder>& holder,
                                 const LoadFileArgs& args) {
  SafeInvoke(args.cacheCallback, holder);
  // Unloading comes after cacheCallback, so that callback still sees the data.
  if (holder->markedForUnload) {
    Unload(holder);
  } else if (args.unloadAfterCache) {
    UnloadSafe(holder);
  }
}

void FilesManager::RaiseFileEvent(bool added, const std::shared_ptr<FileHolder>& holder,
                                  LoadType loadType) {
  for (Context* layer = context.Get(); layer; layer = layer->Parent()) {
    if (added) {
      // Set again for each layer, because a handler may start another request and overwrite these
      // static fields.
      FileAdded::file = holder.get();
      FileAdded::type = loadType;
      layer->events.Invoke<FileAdded>();
    } else {
      FileLoaded::file = holder.get();
      layer->events.Invoke<FileLoaded>();
    }
  }
}

void FilesManager::Unload(const std::shared_ptr<FileHolder>& holder) {
  if (!holder || holder->forbidUnload) return;
  const std::string& url = holder->args().fileUrl;
  if (model_) {
    const auto global = model_->allFiles_.find(url);
    if (global != model_->allFiles_.end() && global->second == holder) {
      model_->allFiles_.erase(global);
    }
  }
  // After DisposeIfInitialized there is no map, and the call ends without disposing the holder.
  if (!files_) return;
  const auto mine = files_->find(url);
  if (mine != files_->end() && mine->second == holder) {
    if (FilesDeveloperSettings::debug || holder->logState) Log::Info("Unload {0}", url);
    files_->erase(mine);
  } else if (EngineEventInfo::IsPlaying) {
    Exc::Report(ExcMap::RUNTIME_WARNING, "Unable to unload file", {},
                Format("Unable to unload {0}", url));
  } else {
    Log::Warning("Unable to unload {0}", url);
  }
  // Reached for a holder this layer does not keep as well; another layer that still has it passes
  // it over by its disposed flag.
  holder->Dispose();
}

void FilesManager::UnloadSafe(const std::shared_ptr<FileHolder>& holder) {
  if (!holder) return;
  if (holder->Done()) return Unload(holder);
  // The unload then happens in CacheCallback, unless a new request clears the mark first.
  holder->markedForUnload = true;
}

bool FilesManager::Contains(const std::string& url, std::shared_ptr<FileHolder>* holder) const {
  if (!files_) return false;
  const auto found = files_->find(url);
  if (found == files_->end()) return false;
  if (holder) *holder = found->second;
  return true;
}

bool FilesManager::ExistLocally(const std::string& url) {
  // Tests only for presence in the package or the cache; no load is started.
  if (fabric_ && fabric_->ExistTnStreamingAssets(url)) return true;
  const std::string cached = model_ ? model_->GetCachedPath(url) : std::string();
  return !cached.empty() && engine::FileExists(cached);
}

void FilesManager::DisposeFile(const std::shared_ptr<FileHolder>& holder) {
  // The maps keep the holder; the next request for its address sees the disposed flag and does not
  // reuse it.
  if (holder) holder->Dispose();
}

void FilesManager::ReportMemoryUsage() {
  if (!model_) return;
  std::vector<std::shared_ptr<FileHolder>> holders = DictionaryValuesToArray(model_->allFiles_);
  // CompareTo puts larger holders first, and the stable sort keeps equal sizes in registry order.
  // Sizes are computed anew for each comparison, which for bundles can mean reading their files.
  std::stable_sort(holders.begin(), holders.end(),
                   [](const auto& a, const auto& b) { return a->CompareTo(b.get()) < 0; });
  std::string text;
  for (size_t i = 0; i < holders.size() && i < 100; ++i) {
    text += Format("{0}: {1:F2}mb\n", holders[i]->args().fileUrl,
                   static_cast<double>(holders[i]->GetSize()) / 1048576);
  }
  Log::Info("{0}", text);
}

void FilesManager::LoadFileDebugArgs(DebugMethodArguments& arguments) const {
  DebugMethodArgument& types = arguments.AddArgument(ParameterValueType::Custom);
  // IsBundle is left out because it is a mask for testing, not a type to request.
  for (const FileType type : {FileType::Bytes, FileType::Texture, FileType::UncompressedBundle,
                              FileType::Text, FileType::Audio, FileType::AudioBundle}) {
    types.AddValue(std::string(ToString(type)), type);
  }
}

void FilesManager::DisposeIfInitialized() {
  if (files_) {
    // The map is taken out first, so an Unload called while holders are disposed finds no map and
    // cannot disturb this loop.
    const auto mine = std::move(*files_);
    files_.reset();
    for (const auto& [url, holder] : mine) {
      if (holder->forbidUnload && !(model_ && model_->allowTotalUnload)) continue;
      // Has to be cleared before Dispose, which does nothing while it is set.
      holder->forbidUnload = false;
      if (model_) {
        const auto global = model_->allFiles_.find(url);
        if (global != model_->allFiles_.end() && global->second == holder) {
          model_->allFiles_.erase(global);
        }
      }
      if (FilesDeveloperSettings::debug || holder->logState) Log::Info("Unload {0}", url);
      holder->Dispose();
    }
  }
  // Layers share the registry, so only the root context empties it. Dispose still refuses holders
  // with forbidUnload, but the registry lets go of them too.
  if (context && !context->Parent() && model_) {
    for (const auto& [url, holder] : std::exchange(model_->allFiles_, {})) holder->Dispose();
  }
  cacheManager_ = nullptr;
  if (defaultQueue_) defaultQueue_->Dispose();
}

}  // namespace zavudu
