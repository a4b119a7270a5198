/*
 * Deletes filtered files and empty folders and searches folder trees, using the listings of
 * IOUtils. DeleteAllFilesAndFolders removes the files first, because the folders that held them
 * count as empty only afterwards.
 */
#include "foundation/io/io_utils_editor.h"

#include <filesystem>

#include "core/log/log.h"
#include "engine/files/files.h"
#include "engine/files/folders.h"
#include "engine/files/paths.h"
#include "foundation/collections/list_utils.h"
#include "foundation/text/strings.h"

namespace zavudu::IOUtilsEditor {

void DeleteAllFilesAndFolders(const std::string& folder, const IOUtils::FileFilter& filter) {
  if (!engine::FolderExists(folder)) return;
  DeleteAllFiles(folder, filter);
  DeleteEmptyFolders(folder);
}

void DeleteAllFiles(const std::string& folder, const IOUtils::FileFilter& filter) {
  for (const std::string& file : IOUtils::GetAllFiles(folder, filter)) IOUtils::DeleteFile(file);
}

void DeleteEmptyFolders(const std::string& folder) {
  // Each level catches its own failure, so a folder that cannot be read or removed does not stop
  // the work on its siblings.
  try {
    // Children go first: a folder that held only empty folders is itself empty when its test runs.
    for (const std::string& child : IOUtils::GetDirectories(folder)) DeleteEmptyFolders(child);
    if (std::filesystem::is_empty(folder)) std::filesystem::remove(folder);
  } catch (const std::filesystem::filesystem_error& error) {
    Log::Warning("{0}", error.what());
  }
}

std::vector<std::string> GetDirectories(const std::string& root, std::string_view name) {
  std::vector<std::string> found;
  if (!engine::FolderExists(root)) return found;
  for (const std::string& folder : IOUtils::GetDirectories(root, true)) {
    if (EqualsIgnoreCase(engine::FileNameOf(folder), name)) found.push_back(folder);
    AddRange(found, GetDirectories(folder, name));
  }
  return found;
}

std::string GetRelativePath(std::string_view path) {
  // Combine brings both paths to the same absolute, normalised form; otherwise a relative path
  // would not contain the package folder's text.
  return ReplaceFirst(IOUtils::Combine({path}), IOUtils::Combine({engine::PackageFolder()}),
                      "Assets");
}

}  // namespace zavudu::IOUtilsEditor
