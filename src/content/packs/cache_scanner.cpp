/*
 * Compares the files in the cache folder with the packaged-database records, after bringing both
 * kinds of path to one form. Each record joins its pack, if that is known, and may be marked as
 * `cached`. The scan has to run before `ContentPacksLoader::Start`, which builds its queue from
 * these lists and marks.
 */
#include "content/packs/cache_scanner.h"

#include "assets/files/files_manager.h"
#include "assets/files/files_manager_model.h"
#include "assets/files/local/assets_model.h"
#include "content/packs/content_model.h"
#include "core/config/compile_constants.h"
#include "foundation/io/io_utils.h"

namespace zavudu {
namespace {

/// One separator, '/', and none in front.
std::string Clean(std::string path) {
  std::ranges::replace(path, '\\', '/');
  if (path.starts_with('/')) path.erase(0, 1);
  return path;
}

}  // namespace

void CacheScanner::ReadCache() {
  assetsModel_ = GetSharedObject<AssetsModel>();
  filesManager_ = GetSharedObject<FilesManager>();
  const std::string folder = GetSharedObject<FilesManagerModel>()->CacheFolder;
  for (const std::string& file : IOUtils::GetAllFiles(folder)) {
    // Cuts the folder off the front: with folder "/c", the file "/c/a/b" leaves "/a/b", which is
    // cleaned to "a/b". The `min` keeps `substr` from throwing on a path shorter than the folder.
    cachedFiles_.insert(Clean(file.substr(std::min(file.size(), folder.size()))));
  }
  auto& packs = *GetSharedObject<ContentModel>();
  for (auto& [address, asset] : assetsModel_->assets) {
    const std::string path = Clean(asset.p);
    if (ContentPackModel* pack = packs.Find(asset.k)) pack->assets.push_back(&asset);
    if (cachedFiles_.contains(path)) {
      if (asset.Obsolete()) {
        obsoleteFiles_.insert(path);
      } else {
        asset.cached = true;
        cachedFiles_.erase(path);
      }
    } else if (asset.s) {
      const bool device = !CompileConstants::STANDALONE && !CompileConstants::EDITOR;
      asset.cached = device || filesManager_->ExistLocally(asset.p);
    }
  }
}

}  // namespace zavudu
