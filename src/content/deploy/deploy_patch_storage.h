#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zavudu {

/// Where the tree patch of the chosen content version lies; set by the version step.
struct DeployPatchStorage {
  /// Nothing when the version info names no patch for that version. An address without a scheme
  /// is taken under the content hostings.
  static inline std::optional<std::string> Url;
  /// Never set: an absolute address is fetched as it stands.
  static inline std::vector<std::string> Hostings;
};

}  // namespace zavudu
