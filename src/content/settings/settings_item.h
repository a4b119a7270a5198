#pragma once

#include <cstdint>
#include <string>

namespace zavudu {

/// The base of settings blocks: named tuning values out of the table "settings". A block is
/// registered with `registry.Add<SettingsItem, Block>()` and found by `Content::TryGetSettings`.
class SettingsItem {
 public:
  virtual ~SettingsItem() = default;

  /// Reads every value through the lookups below, which work only during this call.
  virtual void Deserialize() {}

 protected:
  // A name that is missing, or whose value does not parse, silently gives the default.
  static int32_t TryGetInt(const std::string& name, int32_t fallback = 0);
  /// A "," separates digit groups, so "0,45" is 45.
  static float TryGetFloat(const std::string& name, float fallback = 0);
  static std::string TryGetString(const std::string& name, std::string fallback = {});
};

}  // namespace zavudu
