#pragma once

#include "devtools/console/debug_environment.h"

namespace zavudu {

/// The device's fields: every value is an editable text, read back on the pass it is typed in.
/// Numbers are written and read with "." whatever the device's language.
class DebugRuntimeLayout final : public IMGUILayout {
 public:
  bool Toggle(std::string_view name, bool value, const engine::GuiStyle& style) override;
  /// Text that does not read as a number gives 0.
  float FloatField(std::string_view name, float value, const engine::GuiStyle& style) override;
  /// "x;y;z"; see `ParseVector3`.
  engine::Vec3 Vector3Field(std::string_view name, engine::Vec3 value,
                            const engine::GuiStyle& style) override;
  /// Eight hex digits, red first; text that is not hex throws `FormatError`.
  engine::Color ColorField(std::string_view name, engine::Color value,
                           const engine::GuiStyle& style) override;
  int32_t IntField(std::string_view name, int32_t value, const engine::GuiStyle& style) override;
  std::string TextField(std::string_view name, std::string value,
                        const engine::GuiStyle& style) override;
};

/// Three parts split at ";", each a float that may end in "f", use "," for its decimal point or
/// start with "."; "1,5;2;.5f" is (1.5, 2, 0.5). Anything else is (0, 0, 0).
engine::Vec3 ParseVector3(std::string_view text);

/// The text of a number as the console's fields show it.
std::string FloatText(float value);

}  // namespace zavudu
