/*
 * Lists folders through one private reader, List, and builds the recursive searches, the filtering
 * and the copying on it. The tree walks ask it to ignore errors, so an unreadable folder adds
 * nothing and the walk goes on, while DirectoryCopy lets the failure out. Listed paths begin with
 * the directory that was passed in, which the exclude test in GetAllFiles relies on.
 */
#include "foundation/io/io_utils.h"

#include <algorithm>
#include <filesystem>
#include <regex>

#include "core/log/log.h"
#include "engine/files/files.h"
#include "engine/files/paths.h"
#include "foundation/collections/array_utils.h"
#include "foundation/collections/list_utils.h"
#include "foundation/text/strings.h"

namespace zavudu::IOUtils {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> List(const std::string& directory, bool folders, bool ignoreErrors) {
  std::vector<std::string> paths;
  try {
    for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
      // is_directory follows links, so the is_symlink test is what keeps a recursive walk from
      // circling through a link to a parent folder. A link to a regular file still counts as a
      // file.
      const bool wanted =
          folders ? entry.is_directory() && !entry.is_symlink() : entry.is_regular_file();
      if (wanted) paths.push_back(entry.path());
    }
  } catch (const fs::filesystem_error& error) {
    if (!ignoreErrors) throw;
    Log::Warning("{0}", error.what());
    // Entries gathered before the failure are dropped, so the caller gets an empty list, not a
    // partial one.
    return {};
  }
  // directory_iterator has no specified order; sorting makes the first match in FindDirectory and
  // ties in GetLatestFile repeatable.
  std::ranges::sort(paths);
  return paths;
}

void CollectFiles(const std::string& directory, std::vector<std::string>& files) {
  AddRange(files, GetFiles(directory, true));
  for (const std::string& folder : GetDirectories(directory, true)) CollectFiles(folder, files);
}

}  // namespace

std::vector<std::string> GetFiles(const std::string& directory, bool ignoreErrors) {
  return List(directory, false, ignoreErrors);
}

std::vector<std::string> GetDirectories(const std::string& directory, bool ignoreErrors) {
  return List(directory, true, ignoreErrors);
}

std::vector<std::string> GetAllFiles(const std::string& directory, const FileFilter& filter) {
  std::vector<std::string> files;
  if (engine::FolderExists(directory)) CollectFiles(directory, files);
  // An empty pattern matches every path. That suits include, but as an exclude it would remove
  // every file, hence the empty() test below.
  const std::regex exclude(filter.exclude);
  const std::regex include(filter.include);
  RemoveWhere(files, [&](const std::string& file) {
    return (!filter.exclude.empty() && std::regex_search(file.substr(directory.size()), exclude)) ||
           !std::regex_search(file, include);
  });
  return files;
}

std::optional<std::string> GetLatestFile(const std::string& directory, const FileFilter& filter) {
  const std::vector<std::string> files = GetAllFiles(directory, filter);
  if (files.empty()) return std::nullopt;
  // A file that disappears after the listing gets the lowest possible time through the error_code
  // overload, so it loses to the others instead of throwing.
  return *std::ranges::max_element(files, {}, [](const std::string& file) {
    std::error_code vanished;
    return fs::last_write_time(file, vanished);
  });
}

std::optional<std::string> FindDirectory(const std::string& root, std::string_view name) {
  for (const std::string& folder : GetDirectories(root, true)) {
    if (folder.ends_with(name)) return folder;
    if (auto found = FindDirectory(folder, name)) return found;
  }
  return std::nullopt;
}

std::string SplitPathByDirectory(std::string_view path, std::string_view name) {
  std::vector<std::string> steps = Split(ReplaceAll(path, "\\", "/"), '/');
  // Without a matching step, find returns the end, all steps are erased and the result is empty.
  steps.erase(steps.begin(), std::ranges::find(steps, name));
  return Join(steps, "/");
}

std::string Combine(std::initializer_list<std::string_view> pathParts) {
  fs::path path = fs::current_path();
  for (const std::string_view part : pathParts) path /= part;
  // Works on the text alone: ".." is folded without looking at the disk or resolving links.
  return path.lexically_normal();
}

void DeleteFile(const std::string& file) {
  if (engine::FileExists(file)) engine::RemoveFile(file);
}

void DeleteDirectory(const std::string& targetDir) {
  if (engine::FolderExists(targetDir)) fs::remove_all(targetDir);
}

void DirectoryCopy(const std::string& sourceDirName, const std::string& destDirName,
                   bool copySubDirs, bool overwrite) {
  if (!engine::FolderExists(sourceDirName)) {
    throw engine::FileError(
        std::make_error_code(std::errc::no_such_file_or_directory),
        "Source directory does not exist or could not be found: " + sourceDirName);
  }
  const auto target = [&](const std::string& path) {
    return engine::JoinPath(destDirName, engine::FileNameOf(path));
  };
  // Listed before the destination is created, so a new destination inside the source is not taken
  // for one of its subfolders.
  const auto folders = copySubDirs ? GetDirectories(sourceDirName) : std::vector<std::string>();
  engine::CreateFolders(destDirName);
  for (const std::string& file : GetFiles(sourceDirName)) {
    fs::copy_file(
        file, target(file),
        overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::skip_existing);
  }
  for (const std::string& folder : folders) DirectoryCopy(folder, target(folder), true, true);
}

}  // namespace zavudu::IOUtils
