#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// Whole-file operations, safe on any thread. Bytes are held in std::string. Every failure is a
// FileError, and every step can be made to fail through file_seam.h.

namespace engine {

/// A failed file operation; the message names the file and the system's reason.
class FileError : public std::system_error {
 public:
  using std::system_error::system_error;
};

/// False for a folder, and for a path that cannot be examined.
bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);

std::string ReadFile(const std::string& path);

/// Nothing when there is no such file; any other failure still throws.
std::optional<std::string> ReadFileIfPresent(const std::string& path);

/// Replaces the file through a temporary file, a sync and a rename, making missing folders.
/// Whatever fails, and whenever the power goes, the file is wholly old or wholly new.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

/// Adds to the end of the file, making it and its folders when missing. Not atomic: for logs.
void AppendToFile(const std::string& path, std::string_view bytes);

/// Replaces `to` when it exists.
void RenameFile(const std::string& from, const std::string& to);

/// Renames a file that could not be understood to "path.unreadable", numbered if that is taken, so
/// that a fresh one does not destroy it. Answers the new path.
std::string SetFileAside(const std::string& path);

/// A missing file is no failure.
void RemoveFile(const std::string& path);

/// Makes the folder and its missing parents.
void CreateFolders(const std::string& path);

}  // namespace engine
