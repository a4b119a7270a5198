#pragma once

#include <string>

namespace zavudu {

/// `folder` joined with the relative path `address`, or empty when the address would leave the
/// folder: it is empty, starts with "/", holds a "\", a NUL or a ".." step. Addresses come from
/// servers, so none may reach outside the cache or the packaged files.
std::string JoinInside(const std::string& folder, const std::string& address);

}  // namespace zavudu
