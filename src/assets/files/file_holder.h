#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "assets/files/load_file_args.h"
#include "core/events/event.h"

namespace engine {
class AudioClip;
class Bundle;
class Texture;
struct Template;
}  // namespace engine

namespace zavudu {

class LoadFileTask;
struct RenderHierarchy;

/// One file, shared by every requester of its address. The files manager makes, keeps and unloads
/// holders; a requester never owns one. Always made with `std::make_shared`. Main thread only.
class FileHolder : public Tracked, public std::enable_shared_from_this<FileHolder> {
 public:
  /// Keeps a copy of `args` without its requester callbacks, so a holder never calls a requester.
  explicit FileHolder(const LoadFileArgs& args);
  ~FileHolder() override;
  FileHolder(const FileHolder&) = delete;
  FileHolder& operator=(const FileHolder&) = delete;

  FileType Type() const { return args_.fileType; }
  void SetType(FileType type) { args_.fileType = type; }
  const Ref<Context>& context() const { return args_.context; }
  /// The holder's own request.
  const LoadFileArgs& args() const { return args_; }
  /// Those of the loader task; `Idle` and false without one.
  LoadState State() const;
  bool Done() const;
  LoadFileTask* FileTask() const { return fileGetter_.get(); }
  /// Seconds from the task's start to its end.
  float LoadingDuration() const;

  /// Takes the loader task, whose `Started` and `Loaded` the holder passes on once each.
  void SetFileGetter(std::unique_ptr<LoadFileTask> task);
  /// Keeps `bytes` in `loadedBytes` when `force` or the request's `saveBytes`; always records their
  /// length.
  void SetBytes(const std::optional<std::string>& bytes, bool force = false);
  /// From now on the bytes are kept and cached.
  void SaveAllBytes();
  /// Sets the request's `actualUrl` and `remoteUrl`.
  void UpdateUrls(const std::string& url);

  /// The bundle's object template, else its first file as text; empty without a bundle. An empty
  /// bundle is reported as "CONTENT_CORRUPT_GRAPHICS".
  const std::any& GetBundle();
  /// Throws std::bad_any_cast when the main object is not an `engine::Asset<T>`.
  template <class T>
  std::shared_ptr<const T> GetBundle() {
    const std::any& found = GetBundle();
    if (!found.has_value()) return nullptr;
    return std::any_cast<std::shared_ptr<const T>>(found);
  }
  /// The file name without its ending of the bundle's first scene, else the main object's name;
  /// empty for neither.
  std::string SceneName() const;

  /// Bytes of `loadedBytes`, else of `bytesForCache`, else the memory of the texture, clip or
  /// bundle; 0 for none.
  int64_t GetSize() const;
  /// Larger first: negative when this one is larger. A holder is greater than none.
  int CompareTo(const FileHolder* other) const;
  std::string ToString() const { return "FileHolder for " + args_.fileUrl; }

  /// Does nothing when unloading is forbidden or it has run. Drops the data, unloads the task and
  /// leaves it.
  void Dispose();

  /// Kept for the instantiation of graphics bundles.
  std::shared_ptr<RenderHierarchy> renderHierarchy;
  std::shared_ptr<const engine::Template> mainTemplate;
  bool disposed = false;

  Event<> Started;
  Event<> Loaded;

  std::shared_ptr<const engine::Texture> loadedTexture;
  std::optional<std::string> loadedBytes;
  /// Waiting for the cache write.
  std::optional<std::string> bytesForCache;
  std::shared_ptr<engine::Bundle> loadedAssetBundle;
  std::string loadedText;
  std::shared_ptr<const engine::AudioClip> audioClip;
  /// The main object of the bundle, an `engine::Asset` of its type; see `GetBundle`.
  std::any bundle;
  /// Text metadata of graphics and animation bundles, for their users.
  std::string hierarchyMeta;
  std::string animatorMeta;

  /// Unload once loaded.
  bool markedForUnload = false;
  /// Unloading is refused while it is set.
  bool forbidUnload = false;
  /// The byte length of the loaded file.
  int64_t bytesSize = 0;
  /// This file's load is logged.
  bool logState = false;
  /// How the last request was served.
  LoadType loadType = LoadType::Undefined;

 private:
  void HandleStarted();
  void HandleLoaded();

  std::unique_ptr<LoadFileTask> fileGetter_;
  LoadFileArgs args_;
  Subscription startedSubscription_;
  Subscription loadedSubscription_;
};

}  // namespace zavudu
