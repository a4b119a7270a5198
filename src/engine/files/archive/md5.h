#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The MD5 digest as 32 lower-case hex digits. For stamps and the servers' protocol, not secrecy.
std::string Md5Hex(std::string_view bytes);

}  // namespace engine
