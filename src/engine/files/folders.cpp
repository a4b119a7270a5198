/*
 * Finds the folders the game works in and locks the data folder against a second process. The two
 * current folders come from the running engine's options, so they need an engine. The defaults are
 * worked out without one, from the environment and the program's own path.
 */
#include "engine/files/folders.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/files/file_seam.h"
#include "engine/files/files.h"
#include "engine/files/paths.h"
#include "engine/loop/engine.h"

namespace engine {

const std::string& DataFolder() { return Engine::Current().Options().dataFolder; }

const std::string& PackageFolder() { return Engine::Current().Options().packageFolder; }

std::optional<std::string> PackagedFile(std::string_view relative) {
  if (PackageFolder().empty() || !StaysInsideFolder(relative)) return std::nullopt;
  std::string path = JoinPath(PackageFolder(), relative);
  if (!std::filesystem::is_regular_file(path)) return std::nullopt;
  return path;
}

std::string DefaultDataFolder(std::string_view name) {
  // A relative XDG_DATA_HOME is passed over, and an empty HOME counts as unset.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') {
    return JoinPath(data, name);
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return JoinPath(JoinPath(home, ".local/share"), name);
  }
  throw std::runtime_error("Neither XDG_DATA_HOME nor HOME is set, so there is no data folder");
}

std::string DefaultPackageFolder() {
  // "/opt/game/bin/game" gives "/opt/game/package"; canonical follows the link to the real
  // program.
  return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "package";
}

DataFolderLock::DataFolderLock(const std::string& folder) {
  CreateFolders(folder);
  const std::string path = JoinPath(folder, "lock");
  RunFileOperation(FileOperation::Open, path, [&] {
    // O_CLOEXEC keeps a started program from inheriting the descriptor, and with it the lock.
    descriptor_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    return descriptor_ >= 0;
  });
  // A file system that has no locks is no reason to refuse to play.
  if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    // The destructor does not run when the constructor throws.
    close(descriptor_);
    throw std::runtime_error("Another game is already using the data folder " + folder);
  }
}

DataFolderLock::~DataFolderLock() { close(descriptor_); }

}  // namespace engine
