/*
 * Draws values as text fields and turns the text back into a value in the same pass. Numbers and
 * vectors fall back to zero when the text cannot be read, while the toggle is a button whose press
 * flips the value.
 */
#include "devtools/console/debug_runtime_layout.h"

#include "foundation/geometry/color_utils.h"
#include "foundation/numbers/parse_number.h"
#include "foundation/text/text_utils.h"
#include "foundation/text/to_text.h"

namespace zavudu {
namespace {

engine::Gui& Gui() { return engine::Get<engine::Gui>(); }

/// Each field is named for what it holds, so that a finger can find it.
std::string Field(std::string_view name, std::string text, const engine::GuiStyle& style) {
  return Gui().TextField(name, std::move(text), style);
}

std::optional<float> ReadPart(std::string part) {
  // ",5f" loses its "f", becomes ".5" and then "0.5". The comma must be replaced before the test
  // for a leading point, or ",5" would get no zero.
  if (!part.empty() && part.back() == 'f') part.pop_back();
  for (char& character : part) {
    if (character == ',') character = '.';
  }
  if (!part.empty() && part.front() == '.') part.insert(0, "0");
  return TryParseFloat(part);
}

}  // namespace

std::string FloatText(float value) { return NumberToText(value); }

engine::Vec3 ParseVector3(std::string_view text) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t end; (end = text.find(';', start)) != std::string_view::npos; start = end + 1) {
    parts.emplace_back(text.substr(start, end - start));
  }
  // The rest after the last ";" is a part too, so two separators give three parts. "1;2" has too
  // few and gives zero; in "1;2;3;4" the fourth is ignored.
  parts.emplace_back(text.substr(start));
  if (parts.size() < 3) return {};
  engine::Vec3 vector;
  for (int i = 0; i < 3; ++i) {
    const std::optional<float> part = ReadPart(parts[i]);
    // One unreadable part discards the whole vector: "1;x;3" gives (0, 0, 0), not (1, 0, 3).
    if (!part) return {};
    vector[i] = *part;
  }
  return vector;
}

bool DebugRuntimeLayout::Toggle(std::string_view, bool value, const engine::GuiStyle& style) {
  return Gui().Button(value ? "☑" : "□", style) ? !value : value;
}

float DebugRuntimeLayout::FloatField(std::string_view name, float value,
                                     const engine::GuiStyle& style) {
  const std::string text = Field(name, FloatText(value), style);
  return TextUtils::TryParseFloat(text).value_or(0);
}

engine::Vec3 DebugRuntimeLayout::Vector3Field(std::string_view name, engine::Vec3 value,
                                              const engine::GuiStyle& style) {
  // The parts are joined by ";" because `ReadPart` takes "," for a decimal point.
  const std::string shown =
      FloatText(value.x) + ";" + FloatText(value.y) + ";" + FloatText(value.z);
  return ParseVector3(Field(name, shown, style));
}

engine::Color DebugRuntimeLayout::ColorField(std::string_view name, engine::Color value,
                                             const engine::GuiStyle& style) {
  // There is no fallback value here, unlike in the number fields.
  return ColorUtils::HexToColor(Field(name, ColorUtils::ColorToHex(value, true), style));
}

int32_t DebugRuntimeLayout::IntField(std::string_view name, int32_t value,
                                     const engine::GuiStyle& style) {
  // Text that does not read as an integer, such as an emptied field, gives 0.
  return TryParseInt(Field(name, std::to_string(value), style)).value_or(0);
}

std::string DebugRuntimeLayout::TextField(std::string_view name, std::string value,
                                          const engine::GuiStyle& style) {
  return Field(name, std::move(value), style);
}

}  // namespace zavudu
