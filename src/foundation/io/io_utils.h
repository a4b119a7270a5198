#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// File output that must never fail the game, and folder trees. Listings are sorted by name and do
/// not follow links to folders. Safe on any thread.
namespace zavudu::IOUtils {

/// Set by the first storage or access failure; from then on every `Try` function does nothing.
extern std::atomic<bool> ioBlocked;

/// Runs the action and reports what it throws. False when it failed or output is blocked.
bool TryOperation(const std::function<void()>& action);

/// Appends the bytes and the separator to the file.
void TryWriteToStream(const std::string& path, std::string_view bytes,
                      std::string_view separatorBytes);

// Both make missing folders, and never leave part of a file.
/// Leaves an existing file as it is.
void TrySaveFile(const std::string& key, std::string_view bytes);
/// Replaces an existing file.
bool TrySaveText(const std::string& filePath, std::string_view text);

// What lies directly in the folder. With `ignoreErrors` a failure is a warning and an empty list.
std::vector<std::string> GetFiles(const std::string& directory, bool ignoreErrors = false);
std::vector<std::string> GetDirectories(const std::string& directory, bool ignoreErrors = false);

/// Regular expressions, searched for in a path; an empty one does not filter.
struct FileFilter {
  /// Tested on the path below the top folder.
  std::string exclude;
  /// Tested on the whole path.
  std::string include;
};

/// A folder's files come before those of its subfolders. Empty for a missing folder.
std::vector<std::string> GetAllFiles(const std::string& directory, const FileFilter& filter = {});

/// The file that was written last; the first listed among equals.
std::optional<std::string> GetLatestFile(const std::string& directory,
                                         const FileFilter& filter = {});

/// The first folder below `root`, depth first, whose path ends with `name`.
std::optional<std::string> FindDirectory(const std::string& root, std::string_view name);

/// From the step called `name` on: "a/b/c.txt" and "b" give "b/c.txt". Empty without such a step.
std::string SplitPathByDirectory(std::string_view path, std::string_view name);

/// Absolute and normalised; an absolute part discards those before it.
std::string Combine(std::initializer_list<std::string_view> pathParts);

// These throw when they fail, but deleting what is not there is no failure.
void DeleteFile(const std::string& file);
void DeleteDirectory(const std::string& targetDir);
/// `overwrite` is for the top folder only: files in subfolders are always replaced.
void DirectoryCopy(const std::string& sourceDirName, const std::string& destDirName,
                   bool copySubDirs, bool overwrite);

}  // namespace zavudu::IOUtils
