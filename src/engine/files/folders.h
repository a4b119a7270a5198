#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Where the running engine keeps the player's data.
const std::string& DataFolder();
/// What ships with the game; read-only.
const std::string& PackageFolder();
/// The path of a file that ships with the game, named relative to the package folder, as
/// "resources/privacy/privacy_policy.html"; none when the name leaves the folder or no such file
/// is there.
std::optional<std::string> PackagedFile(std::string_view relative);

/// "$XDG_DATA_HOME/name", else "$HOME/.local/share/name". Throws std::runtime_error when the
/// environment names neither.
std::string DefaultDataFolder(std::string_view name);
/// The folder "package" beside the folder of the running program.
std::string DefaultPackageFolder();

/// Keeps other games out of a data folder while it lives; the system lets go if the process dies.
/// Make it before the engine, so that it outlasts the last write.
class DataFolderLock {
 public:
  /// Makes the folder when it is missing. Throws std::runtime_error when it is taken or unusable.
  explicit DataFolderLock(const std::string& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

 private:
  int descriptor_ = -1;
};

}  // namespace engine
