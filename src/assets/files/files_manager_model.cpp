#include "assets/files/files_manager_model.h"

#include "assets/files/safe_path.h"
#include "core/versions/version_model.h"
#include "engine/files/files.h"
#include "engine/files/folders.h"
#include "foundation/text/strings.h"

namespace zavudu {
namespace {

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

}  // namespace

std::string FilesManagerModel::CachedPath(const std::string& cacheFolder,
                                          const std::string& fileUrl) {
  return JoinInside(cacheFolder, ReplaceAll(ReplaceAll(fileUrl, "://", "_"), "?", "_"));
}

std::string FilesManagerModel::GetCachedPath(const std::string& fileUrl) const {
  return CachedPath(CacheFolder, fileUrl);
}

void FilesManagerModel::Initialize() {
  SetCachedPath();
  Log::Info("[FilesManager {1}]: cache folder {0}", CacheFolder, context->name);
  AddDisposable(context->events.Subscribe<VersionLoaded>(this, &FilesManagerModel::Apply));
  Apply();
}

void FilesManagerModel::Apply() {
  if (const Ref<VersionModel> versions = GetSharedObject<VersionModel>()) {
    defaultHosting = versions->contentUrls;
  }
}

void FilesManagerModel::SetCachedPath() {
  CacheFolder = engine::DataFolder() + "/cache";
  try {
    engine::CreateFolders(CacheFolder);
  } catch (const engine::FileError& error) {
    Exc::Report(ExcMap::IO_DETAILED_EXCEPTION, "Unable to create the cache folder", error);
  }
}

}  // namespace zavudu
