#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/files/file_types.h"
#include "core/ownership.h"
#include "engine/net/web_form.h"

namespace zavudu {

class Context;
class FileHolder;
class ITaskQueue;

/// Called with the holder, or with none when nothing could serve the request.
using FileCallback = Delegate<void(const std::shared_ptr<FileHolder>&)>;

/// One request for a file, copied on every hand-over. Only a record made by the address-taking
/// constructor is valid; the files manager refuses a default-made one.
struct LoadFileArgs {
  /// Downloads add "?t=" and the UTC tick count unless a request turns it off.
  static inline bool forceRefreshByDefault = true;

  LoadFileArgs() = default;
  /// Throws std::invalid_argument naming "fileUrl" when `fileUrl` is empty and there are no
  /// `hostings`, or when it ends in "/".
  LoadFileArgs(std::string fileUrl, FileType fileType, std::vector<std::string> hostings = {});

  /// `actualUrl`, else `fileUrl`, else "undefined url" with `useDefaultHosting` or without
  /// hostings, else the first hosting.
  std::string GetDisplayUrl() const;
  std::string DisplayUrl() const { return GetDisplayUrl(); }
  bool HasHostings() const { return !defaultHostings.empty() || !hostings.empty(); }
  bool IsValid() const { return valid_; }
  /// `writeCache`, true when it has no value.
  bool writeCacheByDefault() const { return writeCache.value_or(true); }
  bool useCache() const { return readCache || writeCacheByDefault(); }

  FileCallback callback;
  /// The cache file (filled by the manager when empty) or, for a packaged file being probed, the
  /// packaged path.
  std::string absoluteLocalFileName;
  FileType fileType = FileType::Bytes;
  /// The key in every map: a path relative to the hostings, or a complete address with "://".
  std::string fileUrl;
  /// Skips the manager's own map, the packaged files and the cache; the global registry still
  /// serves.
  bool forceRemote = false;
  /// Never downloads: without a local source the callbacks run with no holder.
  bool forceLocal = false;
  /// Counts the file as packaged without asking the packaged-files database.
  bool forceStreamingAssets = false;
  bool forceRefresh = forceRefreshByDefault;
  /// When set, the download is a form POST.
  std::optional<engine::WebForm> form;
  /// Called after `callback`.
  Action parameterlessCallback;
  /// Called after the cache step of a finished load.
  FileCallback cacheCallback;
  /// Runs the loader task; empty means the manager's default queue.
  Ref<ITaskQueue> queue;
  /// Keeps the raw bytes also for types other than `Bytes`.
  bool saveBytes = false;
  bool silent = false;
  /// No error reports from the remote loader, and no restart events.
  bool errorless = false;
  /// Restarts per hosting; none means 5.
  std::optional<int> restartCounter;
  /// The holder was made from the packaged files.
  bool isStreamingAssets = false;
  bool readCache = true;
  std::optional<bool> writeCache;
  /// Looks in the global registry first.
  bool useMemory = true;
  /// Takes the default content hostings; also a condition for filling the cache path.
  bool useDefaultHosting = true;
  bool allowSyncBundleLoad = false;
  /// The address a loader reads: the packaged path for a packaged file, else the address that the
  /// last remote attempt used.
  std::string remoteUrl;
  /// Filled by the manager.
  std::vector<std::string> defaultHostings;
  /// Chosen by the caller; they win over `defaultHostings`. Each ends with "/".
  std::vector<std::string> hostings;
  /// The layer of the manager that took the request.
  Ref<Context> context;
  /// Without the exact packaged file, looks for another version of it among the packaged files.
  bool preferStreamingAssets = false;
  /// Given to the loader task when the file is asked for from a second queue.
  float priority = std::numeric_limits<float>::max();
  /// No report when a release build downloads this file.
  bool silentLoadOnRelease = false;
  /// Carried along; nothing reads it.
  bool background = false;
  /// Carried along; the cache write is always the same.
  bool syncCache = true;
  /// The holder is unloaded as soon as its cache step is done.
  bool unloadAfterCache = false;
  /// What the last remote attempt used, without the refresh suffix.
  std::string actualUrl;

 private:
  bool valid_ = false;
};

}  // namespace zavudu
