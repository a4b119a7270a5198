/*
 * Serves the files under a folder on disk as assets, and holds the package's "resources" folder as
 * the source that others fall back on.
 */
#include "engine/assets/folder_source.h"

#include <algorithm>
#include <filesystem>

#include "engine/files/files.h"
#include "engine/files/paths.h"
#include "engine/loop/engine.h"

namespace engine {
namespace {

struct PackagedResources final : Module {
  void Shutdown() override { source.ReleaseAll(); }

  FolderSource source{JoinPath(Engine::Current().Options().packageFolder, "resources")};
};

}  // namespace

std::vector<std::string> FolderSource::FileNames() const {
  std::vector<std::string> names;
  // A missing folder counts as empty; the directory iterator would throw.
  if (!FolderExists(folder_)) return names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_)) {
    if (entry.is_regular_file()) names.push_back(entry.path().lexically_relative(folder_));
  }
  // The file system lists entries in no fixed order, so sorting is what makes the order
  // dependable.
  std::ranges::sort(names);
  return names;
}

bool FolderSource::HasFile(std::string_view path) const {
  // The path is checked first, so one that leaves the folder is never looked up on disk.
  return StaysInsideFolder(path) && FileExists(JoinPath(folder_, path));
}

std::string FolderSource::ReadFile(std::string_view path) const {
  try {
    return engine::ReadFile(PathInside(folder_, path));
  } catch (const std::exception& error) {
    // Callers expect `DataError` from a source, whatever went wrong beneath.
    throw DataError(error.what());
  }
}

AssetSource& Resources() { return Get<PackagedResources>().source; }

}  // namespace engine
