/*
 * Implements the whole-file operations on POSIX descriptors and std::filesystem. OpenFile owns one
 * descriptor, and its steps go through RunFileOperation, which turns a false answer and errno into
 * a FileError. The atomic write builds on this: a temporary file beside the target is written,
 * synced and closed, then renamed over it, and the folder is synced last.
 */
#include "engine/files/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <utility>

#include "engine/files/file_seam.h"
#include "engine/files/paths.h"

namespace engine {
namespace {

class OpenFile {
 public:
  OpenFile(std::string path, int flags) : path_(std::move(path)) {
    RunFileOperation(FileOperation::Open, path_, [&] {
      descriptor_ = open(path_.c_str(), flags | O_CLOEXEC, 0666);
      return descriptor_ >= 0;
    });
  }
  ~OpenFile() {
    if (descriptor_ >= 0) close(descriptor_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  std::string ReadToEnd() {
    std::string bytes;
    RunFileOperation(FileOperation::Read, path_, [&] {
      std::array<char, 65536> chunk;
      for (;;) {
        const ssize_t count = read(descriptor_, chunk.data(), chunk.size());
        if (count == 0) return true;
        // An interrupted read passes both tests, and the loop reads again.
        if (count < 0 && errno != EINTR) return false;
        if (count > 0) bytes.append(chunk.data(), count);
      }
    });
    return bytes;
  }

  void Write(std::string_view bytes) {
    RunFileOperation(FileOperation::Write, path_, [&] {
      while (!bytes.empty()) {
        const ssize_t count = write(descriptor_, bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) return false;
        // write may take only a part; the rest goes round again.
        if (count > 0) bytes.remove_prefix(count);
      }
      return true;
    });
  }

  /// EINVAL comes from file systems that have nothing to sync.
  void Sync() {
    RunFileOperation(FileOperation::Sync, path_,
                     [&] { return fsync(descriptor_) == 0 || errno == EINVAL; });
  }

  // The descriptor is given up before the result is known, so the destructor does not close it a
  // second time. If the hook refuses the step, it is still held and the destructor closes it.
  void Close() {
    RunFileOperation(FileOperation::Close, path_,
                     [&] { return close(std::exchange(descriptor_, -1)) == 0; });
  }

 private:
  std::string path_;
  int descriptor_ = -1;
};

/// Differs for each write in progress, so that two writers of one file cannot mix their bytes.
std::string TemporaryPath(const std::string& path) {
  static std::atomic<unsigned> counter;
  // In the target's own folder, since rename cannot cross file systems: "a/b.txt" gives a name
  // such as "a/.1234-0.tmp".
  return JoinPath(FolderOf(path),
                  "." + std::to_string(getpid()) + "-" + std::to_string(counter++) + ".tmp");
}

}  // namespace

bool FileExists(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored);
}

bool FolderExists(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::is_directory(path, ignored);
}

std::string ReadFile(const std::string& path) { return OpenFile(path, O_RDONLY).ReadToEnd(); }

std::optional<std::string> ReadFileIfPresent(const std::string& path) {
  try {
    return ReadFile(path);
  } catch (const FileError& error) {
    // Judging by the failed open, rather than by FileExists beforehand, leaves no gap in which the
    // file could vanish.
    if (error.code() == std::errc::no_such_file_or_directory) return std::nullopt;
    throw;
  }
}

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
  const std::string folder = FolderOf(path);
  const std::string temporary = TemporaryPath(path);
  CreateFolders(folder);
  try {
    OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    file.Write(bytes);
    // Without this the rename could reach the disk before the bytes, and a power cut could leave
    // an empty or partial file under the real name.
    file.Sync();
    file.Close();
    RenameFile(temporary, path);
  } catch (const FileError& error) {
    // A plain unlink, so that neither the hook nor a second failure can replace the error being
    // reported.
    unlink(temporary.c_str());
    throw FileError(error.code(), "Cannot write " + path);
  }
  // Makes the rename itself durable. A failure here is thrown with the new file already in place.
  OpenFile(folder, O_RDONLY | O_DIRECTORY).Sync();
}

void AppendToFile(const std::string& path, std::string_view bytes) {
  CreateFolders(FolderOf(path));
  OpenFile file(path, O_WRONLY | O_CREAT | O_APPEND);
  file.Write(bytes);
  file.Close();
}

void RenameFile(const std::string& from, const std::string& to) {
  RunFileOperation(FileOperation::Rename, from,
                   [&] { return rename(from.c_str(), to.c_str()) == 0; });
}

std::string SetFileAside(const std::string& path) {
  std::string aside = path + ".unreadable";
  // Tries "x.unreadable", "x.unreadable2", "x.unreadable3" and so on until one is free.
  for (int n = 2; FileExists(aside); ++n) aside = path + ".unreadable" + std::to_string(n);
  RenameFile(path, aside);
  return aside;
}

void RemoveFile(const std::string& path) {
  RunFileOperation(FileOperation::Remove, path,
                   [&] { return unlink(path.c_str()) == 0 || errno == ENOENT; });
}

void CreateFolders(const std::string& path) {
  if (FolderExists(path)) return;
  RunFileOperation(FileOperation::CreateFolder, path, [&] {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // create_directories reports through its error code, but RunFileOperation reads errno.
    errno = error.value();
    return !error;
  });
}

}  // namespace engine
