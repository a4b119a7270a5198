/*
 * Turns a request into a holder served from memory, the package, the cache or the hostings.
 * Changes to the request come before the holder is made, because the holder copies it. The holder
 * then gets a loader task that fits the platform and file type, and Keep stores it and queues that
 * task. The caller picks the order of the sources, and a null result tells it that a source cannot
 * serve.
 */
#include "assets/files/file_holder_fabric.h"

#include <regex>

#include "assets/files/file_holder.h"
#include "assets/files/files_manager_model.h"
#include "assets/files/local/assets_model.h"
#include "assets/files/local/editor_load_file_task.h"
#include "assets/files/local/files_loading_settings.h"
#include "assets/files/local/load_bundle_tasks.h"
#include "assets/files/local/load_file_local_task.h"
#include "assets/files/remote/load_file_remote_task.h"
#include "assets/files/safe_path.h"
#include "core/config/compile_constants.h"
#include "core/errors/exc.h"
#include "core/tasks/abstract_task_queue.h"
#include "engine/files/files.h"
#include "engine/files/folders.h"
#include "foundation/text/format.h"

namespace zavudu {
namespace {

/// An address without its date-time stamps, in lower case.
std::string VersionKey(const std::string& address) {
  // Two addresses that differ only in stamp and case share a key: UI/Icon_12345678_123456.png
  // becomes ui/icon_.png.
  static const std::regex stamp("[0-9]{8}_[0-9]{6}");
  std::string key = std::regex_replace(address, stamp, "");
  // The cast to unsigned char matters: tolower is undefined for the negative values a plain char
  // can hold.
  for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return key;
}

}  // namespace

FileHolderFabric::FileHolderFabric(FilesManagerModel& model, FileMap& files, Ref<Context> context)
    : files_(files), model_(model), context_(std::move(context)) {}

bool FileHolderFabric::Failed(const FileHolder& holder) {
  // A load that is done in another state, such as Unloaded, does not count as failed.
  return holder.Done() &&
         (holder.State() == LoadState::Errored || holder.State() == LoadState::Stopped);
}

AssetsModel* FileHolderFabric::Assets() {
  // Looked up on first need, and again on later calls while it is still null.
  if (!assetsModel_ && context_) assetsModel_ = context_->GetSharedObject<AssetsModel>();
  return assetsModel_.Get();
}

bool FileHolderFabric::CheckIfSameFile(const LoadFileArgs& args, FileHolder& holder) {
  const FileType held = holder.Type();
  // Past this line only a pair with Bytes on one side can be reconciled; Texture against Text, for
  // instance, falls through to the report.
  if (held == args.fileType) return true;
  if (args.fileType == FileType::Bytes) {
    // Loaded without its bytes, it cannot give them any more.
    if (holder.Done() && !holder.loadedBytes) return false;
    holder.SaveAllBytes();
    return true;
  }
  if (held == FileType::Bytes) {
    // Once loaded, a change of type would not turn the bytes into the new kind, so the file needs
    // another holder.
    if (holder.State() == LoadState::Loaded) return false;
    holder.SetType(args.fileType);
    holder.SaveAllBytes();
    return true;
  }
  Exc::Report(ExcMap::RUNTIME_ERROR,
              Format("Unable to change file type from {0} to {1} for file {2}", ToString(held),
                     ToString(args.fileType), args.fileUrl));
  return false;
}

std::shared_ptr<FileHolder> FileHolderFabric::GetFromMemory(const LoadFileArgs& args) {
  const auto found = files_.find(args.fileUrl);
  // The hook is asked only for an address the layer lacks. A kept holder that cannot serve gives
  // null instead, and the next holder stored under the address replaces it.
  if (found == files_.end()) return TryInfiltrate(args);
  if (!found->second->disposed && !Failed(*found->second) &&
      CheckIfSameFile(args, *found->second)) {
    return found->second;
  }
  return nullptr;
}

std::shared_ptr<FileHolder> FileHolderFabric::TryInfiltrate(const LoadFileArgs& args) {
  std::any bundle;
  std::string animatorMeta;
  if (!infiltrate || !infiltrate(args.fileUrl, bundle, animatorMeta)) return nullptr;
  auto holder = std::make_shared<FileHolder>(args);
  holder->bundle = std::move(bundle);
  holder->animatorMeta = std::move(animatorMeta);
  EditorLoadFileTask::AttachTo(*holder);
  // Stored directly and not through Keep, so this method adds nothing to the request's queue.
  AddFileToMemoryCache(args.fileUrl, holder);
  return holder;
}

void FileHolderFabric::AddFileToMemoryCache(const std::string& url,
                                            const std::shared_ptr<FileHolder>& holder) {
  // Replaces an earlier holder of the address in both maps; another layer's own map may still keep
  // the old one.
  files_[url] = holder;
  model_.allFiles_[url] = holder;
}

bool FileHolderFabric::ExistTnStreamingAssets(const std::string& url) {
  LoadFileArgs args;
  args.fileUrl = url;
  return CanLoadStreamingAsset(args);
}

bool FileHolderFabric::CanLoadStreamingAsset(const LoadFileArgs& args) {
  // A forced request skips the disk and database checks, but GetFromStreamingAssets still rejects
  // it when the joined path is empty.
  if (args.forceStreamingAssets) return true;
  AssetsModel* assets = Assets();
  if (!assets) return false;
  // An empty database is filled on first use, before the lookup below depends on it.
  if (assets->assets.empty()) assets->LoadResources();
  if constexpr (CompileConstants::EDITOR || CompileConstants::STANDALONE) {
    // Only editor and standalone builds look on disk; on other platforms the database record alone
    // decides.
    if (!engine::FileExists(JoinInside(engine::PackageFolder(), args.fileUrl))) return false;
  }
  const AssetFileData* record = assets->Find(args.fileUrl);
  return record && record->s;
}

std::shared_ptr<FileHolder> FileHolderFabric::GetFromStreamingAssets(LoadFileArgs& args) {
  if (!CanLoadStreamingAsset(args)) return nullptr;
  const std::string path = JoinInside(engine::PackageFolder(), args.fileUrl);
  if (path.empty()) return nullptr;
  if (!args.writeCache) args.writeCache = false;
  // These fields change the caller's request too, and must be set before GetStreamingAssetsFile
  // copies it into the holder.
  args.isStreamingAssets = true;
  args.remoteUrl = path;
  return GetStreamingAssetsFile(args);
}

std::shared_ptr<FileHolder> FileHolderFabric::GetStreamingAssetsFile(LoadFileArgs& args) {
  const bool bundle = IsBundleType(args.fileType);
  if (!bundle && CompileConstants::ANDROID && !CompileConstants::EDITOR) {
    // Inside the application package only the web client reaches the packaged files.
    args.remoteUrl = "file://" + args.remoteUrl;
  }
  auto holder = std::make_shared<FileHolder>(args);
  if (bundle) {
    // Packaged bundles load synchronously only when the mode and the request both ask for it; in
    // GetLocalFile either one is enough.
    if (FilesLoadingSettings::LastMode() == LoadingMode::Sync && args.allowSyncBundleLoad) {
      holder->SetFileGetter(std::make_unique<LoadBundleSyncTask>(*holder));
    } else {
      holder->SetFileGetter(std::make_unique<LoadBundleAsyncTask>(*holder));
    }
  } else if (CompileConstants::ANDROID && !CompileConstants::EDITOR) {
    LoadFileRemoteTask::AttachTo(*holder);
  } else {
    holder->SetFileGetter(std::make_unique<LoadFileLocalTask>(*holder));
  }
  Keep(args, holder);
  return holder;
}

std::shared_ptr<FileHolder> FileHolderFabric::TryFindOldVersion(LoadFileArgs& args) {
  AssetsModel* assets = Assets();
  // The database is not filled here, so an empty one simply means no match.
  if (!assets || assets->assets.empty()) return nullptr;
  const std::string wanted = VersionKey(args.fileUrl);
  for (const auto& [address, record] : assets->assets) {
    if (address.empty() || VersionKey(address) != wanted) continue;
    if (address != args.fileUrl) {
      Log::Info("Getting other version of {0} from streaming assets {1}", args.fileUrl, address);
      // The holder is stored under the packaged address, not the one asked for. A repeated request
      // for the original address therefore misses the maps and comes through here again.
      args.fileUrl = address;
    }
    // The first matching address decides: if it cannot be loaded the result is null, and no
    // further match is tried.
    return GetFromStreamingAssets(args);
  }
  return nullptr;
}

std::shared_ptr<FileHolder> FileHolderFabric::GetLocalFile(LoadFileArgs& args) {
  auto holder = std::make_shared<FileHolder>(args);
  const bool sync =
      FilesLoadingSettings::LastMode() == LoadingMode::Sync || args.allowSyncBundleLoad;
  // On iOS a cached bundle takes the general local loader even when synchronous loading is asked
  // for.
  if (IsBundleType(args.fileType) && sync && !CompileConstants::IOS) {
    holder->SetFileGetter(std::make_unique<LoadBundleSyncTask>(*holder));
  } else {
    holder->SetFileGetter(std::make_unique<LoadFileLocalTask>(*holder));
  }
  Keep(args, holder);
  return holder;
}

std::shared_ptr<FileHolder> FileHolderFabric::GetRemoteFile(LoadFileArgs& args) {
  auto holder = std::make_shared<FileHolder>(args);
  LoadFileRemoteTask::AttachTo(*holder);
  Keep(args, holder);
  return holder;
}

void FileHolderFabric::Keep(const LoadFileArgs& args, const std::shared_ptr<FileHolder>& holder) {
  // Stored before its task is queued, so a lookup made while the task starts already finds the
  // holder. The holder must have a task and the request a queue by now, as both are dereferenced.
  AddFileToMemoryCache(args.fileUrl, holder);
  args.queue->Add(*holder->FileTask());
}

}  // namespace zavudu
