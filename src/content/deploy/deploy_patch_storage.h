#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zavudu {

/// Where the tree patch of the chosen content version lies; set by the version step.
struct DeployPatchStorage {
  /// Nothing when the version info names no patch for that version.
  static inline std::optional<std::string> Url;
  /// Never set: the patch is fetched from its address as it stands.
  static inline std::vector<std::string> Hostings;
};

}  // namespace zavudu
