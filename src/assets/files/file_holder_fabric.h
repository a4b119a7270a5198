#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "assets/files/load_file_args.h"

namespace zavudu {

class AssetsModel;
class FileHolder;
class FilesManagerModel;

/// The files manager's maker of holders: it finds a kept holder or makes one, with its loader,
/// for each source, and stores it in the layer's map and the global registry.
class FileHolderFabric {
 public:
  using FileMap = std::map<std::string, std::shared_ptr<FileHolder>>;
  /// Supplies a file held in memory: answers true for an address it has, and gives its main
  /// object and its animator metadata.
  using Infiltrate =
      std::function<bool(const std::string& url, std::any& bundle, std::string& animatorMeta)>;

  /// The in-memory injection hook, empty by default; nothing in the game sets it.
  static inline Infiltrate infiltrate;

  FileHolderFabric(FilesManagerModel& model, FileMap& files, Ref<Context> context);

  /// The load has ended `Errored` or `Stopped`: such a holder is dropped and the file loaded again.
  static bool Failed(const FileHolder& holder);

  /// Whether a kept holder can serve a request of `args.fileType`. A `Bytes` request of another
  /// holder keeps its bytes from now on, unless it has loaded without them; a loading `Bytes`
  /// holder takes the requested type and keeps its bytes for its first requester.
  bool CheckIfSameFile(const LoadFileArgs& args, FileHolder& holder);
  /// This layer's holder of the address, if it can serve the request. For an address that the
  /// layer lacks and `infiltrate` supplies, a holder of the supplied data, loaded and kept.
  std::shared_ptr<FileHolder> GetFromMemory(const LoadFileArgs& args);
  void AddFileToMemoryCache(const std::string& url, const std::shared_ptr<FileHolder>& holder);

  bool ExistTnStreamingAssets(const std::string& url);
  /// `forceStreamingAssets`, or a database record that ships the file.
  bool CanLoadStreamingAsset(const LoadFileArgs& args);
  /// A holder for the packaged file, or none when it is not packaged or its address leaves the
  /// package.
  std::shared_ptr<FileHolder> GetFromStreamingAssets(LoadFileArgs& args);
  std::shared_ptr<FileHolder> GetStreamingAssetsFile(LoadFileArgs& args);
  /// The packaged file whose address differs only by its date-time stamp and letter case; it
  /// replaces the request's `fileUrl`.
  std::shared_ptr<FileHolder> TryFindOldVersion(LoadFileArgs& args);
  /// A holder for the cache file in `absoluteLocalFileName`.
  std::shared_ptr<FileHolder> GetLocalFile(LoadFileArgs& args);
  /// A holder downloaded from the hostings.
  std::shared_ptr<FileHolder> GetRemoteFile(LoadFileArgs& args);

 private:
  std::shared_ptr<FileHolder> TryInfiltrate(const LoadFileArgs& args);
  /// Queues the holder's task and stores the holder under `fileUrl`.
  void Keep(const LoadFileArgs& args, const std::shared_ptr<FileHolder>& holder);
  AssetsModel* Assets();

  FileMap& files_;
  Ref<AssetsModel> assetsModel_;
  FilesManagerModel& model_;
  Ref<Context> context_;
};

}  // namespace zavudu
