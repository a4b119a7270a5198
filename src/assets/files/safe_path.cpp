/*
 * Checks an address as plain text, without touching the disk, and joins it to the folder.
 */
#include "assets/files/safe_path.h"

#include "foundation/text/strings.h"

namespace zavudu {

std::string JoinInside(const std::string& folder, const std::string& address) {
  if (address.empty() || address.front() == '/') return {};
  if (address.find('\\') != std::string::npos || address.find('\0') != std::string::npos) {
    return {};
  }
  // Whole steps are compared: "a/../b" is refused, while "a..b/c" passes.
  for (const std::string& step : Split(address, '/')) {
    if (step == "..") return {};
  }
  if (folder.empty()) return address;
  return folder.back() == '/' ? folder + address : folder + "/" + address;
}

}  // namespace zavudu
