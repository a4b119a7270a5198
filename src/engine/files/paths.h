#pragma once

#include <string>
#include <string_view>

// Paths as text, with "/" between the names. Nothing here looks at the disk.

namespace engine {

/// Joins with exactly one "/"; an empty side gives the other.
std::string JoinPath(std::string_view folder, std::string_view relative);

/// "a/b/c.txt" gives "a/b"; a bare name gives ".".
std::string FolderOf(std::string_view path);

/// "a/b/c.txt" gives "c.txt".
std::string FileNameOf(std::string_view path);

/// "a/b/c.tar.gz" gives "c.tar".
std::string FileStemOf(std::string_view path);

/// Whether `relative` names something below whichever folder it is joined to: it is not empty or
/// absolute, and holds no ".." step, backslash or zero byte.
bool StaysInsideFolder(std::string_view relative);

/// The join for names that come from outside (a server, an archive, a table). Throws
/// std::invalid_argument unless StaysInsideFolder(relative).
std::string PathInside(std::string_view folder, std::string_view relative);

}  // namespace engine
