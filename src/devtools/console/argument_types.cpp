/*
 * Implements the field, the storage and the label text of each argument type. `RenderInput` passes
 * the current value to the layout and keeps what comes back, while `TrySave` and `TryRestore` move
 * it to and from the store under `key`. The two must agree on the stored form, so a change to one
 * needs the same change in the other.
 */
#include "devtools/console/argument_types.h"

#include "core/developer/prefs.h"
#include "devtools/console/debug_runtime_layout.h"
#include "foundation/geometry/color_utils.h"
#include "foundation/numbers/parse_number.h"

namespace zavudu {
namespace {

/// Widths in pixels at scale 1; 0 takes what the value needs.
constexpr float kFloatWidth = 60;
constexpr float kColorWidth = 60;
constexpr float kIntWidth = 80;
constexpr float kLongWidth = 160;
constexpr float kTextWidth = 100;
constexpr float kVectorWidth = 160;

}  // namespace

void BoolDebugArgumentController::RenderInput() {
  // Without styles a default style is used, as in `InputStyle`.
  value = Layout().Toggle(key, value, styles ? styles->toggle : engine::GuiStyle{});
}
void BoolDebugArgumentController::TrySave() const { Prefs().SetBool(key, value); }
void BoolDebugArgumentController::TryRestore() { value = Prefs().GetBool(key); }
std::string BoolDebugArgumentController::ValueText() const { return value ? "True" : "False"; }

void FloatDebugArgumentController::RenderInput() {
  value = Layout().FloatField(key, value, InputStyle(kFloatWidth));
}
void FloatDebugArgumentController::TrySave() const { Prefs().SetFloat(key, value); }
void FloatDebugArgumentController::TryRestore() { value = Prefs().GetFloat(key); }
std::string FloatDebugArgumentController::ValueText() const { return FloatText(value); }

void DoubleDebugArgumentController::RenderInput() {
  // The value goes through a float on every draw, so a double such as 0.1 comes back as about
  // 0.100000001 even when nobody edits it.
  value = Layout().FloatField(key, static_cast<float>(value), InputStyle(kFloatWidth));
}
void DoubleDebugArgumentController::TrySave() const {
  Prefs().SetFloat(key, static_cast<float>(value));
}
void DoubleDebugArgumentController::TryRestore() { value = Prefs().GetFloat(key); }
std::string DoubleDebugArgumentController::ValueText() const {
  return FloatText(static_cast<float>(value));
}

void Vector3DebugArgumentController::RenderInput() {
  value = Layout().Vector3Field(key, value, InputStyle(kVectorWidth));
}
void Vector3DebugArgumentController::TrySave() const {
  // `key` itself holds nothing for a vector; the suffixes must match those in `TryRestore`.
  Prefs().SetFloat(key + ".x", value.x);
  Prefs().SetFloat(key + ".y", value.y);
  Prefs().SetFloat(key + ".z", value.z);
}
void Vector3DebugArgumentController::TryRestore() {
  value = {Prefs().GetFloat(key + ".x"), Prefs().GetFloat(key + ".y"),
           Prefs().GetFloat(key + ".z")};
}
std::string Vector3DebugArgumentController::ValueText() const {
  // For labels; the stored form is the three separate floats.
  return FloatText(value.x) + ";" + FloatText(value.y) + ";" + FloatText(value.z);
}

void ColorDebugArgumentController::RenderInput() {
  // Twice the constant: 120 pixels at scale 1.
  value = Layout().ColorField(key, value, InputStyle(kColorWidth * 2));
}
// The label text is also the stored text, so a new label format must still be readable by
// `HexToColor`.
void ColorDebugArgumentController::TrySave() const { Prefs().SetString(key, ValueText()); }
void ColorDebugArgumentController::TryRestore() {
  value = ColorUtils::HexToColor(Prefs().GetString(key));
}
std::string ColorDebugArgumentController::ValueText() const {
  return ColorUtils::ColorToHex(value, true);
}

void IntDebugArgumentController::RenderInput() {
  value = Layout().IntField(key, value, InputStyle(kIntWidth));
}
void IntDebugArgumentController::TrySave() const { Prefs().SetInt(key, value); }
void IntDebugArgumentController::TryRestore() { value = Prefs().GetInt(key); }
std::string IntDebugArgumentController::ValueText() const { return std::to_string(value); }

void LongDebugArgumentController::RenderInput() {
  // A text field, because `IntField` carries only 32 bits.
  const std::string text = Layout().TextField(key, ValueText(), InputStyle(kLongWidth));
  // Clearing the field gives 0, while unreadable text keeps the old value: from 42, an empty text
  // gives 0 and "42x" leaves 42. The next draw starts from `ValueText` again, so rejected text is
  // not kept here.
  value = TryParseLong(text).value_or(text.empty() ? 0 : value);
}
void LongDebugArgumentController::TrySave() const { Prefs().SetString(key, ValueText()); }
void LongDebugArgumentController::TryRestore() {
  // Stored text that does not parse restores as 0, since there is no earlier value worth keeping.
  value = TryParseLong(Prefs().GetString(key)).value_or(0);
}
std::string LongDebugArgumentController::ValueText() const { return std::to_string(value); }

void StringDebugArgumentController::RenderInput() {
  // Any text is accepted as it is, so unlike the number inputs there is no fallback here.
  value = Layout().TextField(key, value, InputStyle(kTextWidth));
}
void StringDebugArgumentController::TrySave() const { Prefs().SetString(key, value); }
void StringDebugArgumentController::TryRestore() { value = Prefs().GetString(key); }

}  // namespace zavudu
