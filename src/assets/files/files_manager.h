#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "assets/files/load_file_args.h"
#include "core/context/context_instance.h"
#include "core/context/service_type.h"

namespace zavudu {

class CacheManager;
struct DebugMethodArguments;
class FileHolder;
class FileHolderFabric;
class FilesManagerModel;
class TaskQueue;

/// How a retail build's report of a file loaded from a server begins; the file's address follows.
inline constexpr char REMOTE_LOAD_ON_RELEASE[] = "Attempt to load file from remote on release:";

/// The one way to get a file. A service of each context ("layer") that asks for one: it serves a
/// request from memory, the packaged files, the download cache or the content hostings, calls the
/// requester back when the file is there, caches fresh downloads and unloads holders. Holders
/// asked for through it are kept in its own map as well as in the model's global registry.
class FilesManager : public SharedObjectWithDisposeFlagCheck, public MultipleInstancesAttribute {
 public:
  FilesManager();
  ~FilesManager() override;

  /// The holder that will carry the file, or none for a refused request or a `forceLocal` one that
  /// no local source has. A holder that is already loaded is called back before this returns.
  std::shared_ptr<FileHolder> AddLoadTask(LoadFileArgs args);
  /// Also tells where the request was served from.
  std::shared_ptr<FileHolder> AddLoadTask(LoadFileArgs args, LoadType& loadType);
  /// An `UncompressedBundle` with every default.
  std::shared_ptr<FileHolder> AddLoadBundleTask(const std::string& fileUrl, FileCallback callback);

  /// Does nothing while unloading is forbidden; otherwise forgets and disposes the holder.
  void Unload(const std::shared_ptr<FileHolder>& holder);
  /// Now when loaded, else once its cache step is done.
  void UnloadSafe(const std::shared_ptr<FileHolder>& holder);
  /// Looks in this layer's map only.
  bool Contains(const std::string& url, std::shared_ptr<FileHolder>* holder = nullptr) const;
  /// The file is packaged, or its cache file exists.
  bool ExistLocally(const std::string& url);
  void DisposeFile(const std::shared_ptr<FileHolder>& holder);
  /// Logs the 100 largest holders of the global registry, largest first.
  void ReportMemoryUsage();
  /// For the developer console: the file types, by name, as the choices of one argument.
  void LoadFileDebugArgs(DebugMethodArguments& arguments) const;

  /// Runs the loader tasks of requests that name no queue; it starts on add and goes on by itself.
  TaskQueue& DefaultQueue() { return *defaultQueue_; }

 protected:
  void Initialize() override;
  void DisposeIfInitialized() override;

 private:
  struct Request;

  std::shared_ptr<FileHolder> ServeFromGlobal(LoadFileArgs& args, LoadType& loadType);
  std::shared_ptr<FileHolder> ServeLocally(LoadFileArgs& args, LoadType& loadType);
  void LogRequest(const LoadFileArgs& args, FileHolder* holder, LoadType loadType);
  void InvokeCallback(const std::shared_ptr<FileHolder>& holder, const LoadFileArgs& args);
  void CacheCallback(const std::shared_ptr<FileHolder>& holder, const LoadFileArgs& args);
  void RaiseFileEvent(bool added, const std::shared_ptr<FileHolder>& holder, LoadType loadType);

  std::unique_ptr<TaskQueue> defaultQueue_;
  Ref<CacheManager> cacheManager_;
  std::unique_ptr<FileHolderFabric> fabric_;
  /// This layer's holders; none once disposed.
  std::optional<std::map<std::string, std::shared_ptr<FileHolder>>> files_;
  Ref<FilesManagerModel> model_;
};

}  // namespace zavudu
