/*
 * Joins, splits and checks path text, with PathInside putting the test of StaysInsideFolder before
 * the join.
 */
#include "engine/files/paths.h"

#include <filesystem>
#include <stdexcept>

namespace engine {

// "a/" and "/b" give "a/b", and "/" with "b" gives "/b". A leading "/" on the second part is
// dropped rather than making it replace the first.
std::string JoinPath(std::string_view folder, std::string_view relative) {
  if (folder.empty() || relative.empty()) return std::string(folder.empty() ? relative : folder);
  while (folder.ends_with('/')) folder.remove_suffix(1);
  while (relative.starts_with('/')) relative.remove_prefix(1);
  return std::string(folder).append("/").append(relative);
}

std::string FolderOf(std::string_view path) {
  const std::string folder = std::filesystem::path(path).parent_path();
  return folder.empty() ? "." : folder;
}

std::string FileNameOf(std::string_view path) { return std::filesystem::path(path).filename(); }

std::string FileStemOf(std::string_view path) { return std::filesystem::path(path).stem(); }

bool StaysInsideFolder(std::string_view relative) {
  // The length is given because the text would otherwise end at its zero byte.
  constexpr std::string_view forbidden("\\\0", 2);
  if (relative.starts_with('/') || relative.find_first_of(forbidden) != relative.npos) return false;
  bool namesSomething = false;
  for (const auto& step : std::filesystem::path(relative)) {
    // Whole steps are compared: "a..b" passes, while "a/../b" is refused although it would end up
    // inside.
    if (step == "..") return false;
    // Stays false for "" and ".", which would name the folder itself; "a/" still passes.
    namesSomething |= !step.empty() && step != ".";
  }
  return namesSomething;
}

std::string PathInside(std::string_view folder, std::string_view relative) {
  if (!StaysInsideFolder(relative)) {
    throw std::invalid_argument("The path \"" + std::string(relative) + "\" does not stay inside " +
                                std::string(folder));
  }
  return JoinPath(folder, relative);
}

}  // namespace engine
