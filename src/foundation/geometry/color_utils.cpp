#include "foundation/geometry/color_utils.h"

#include <fmt/core.h>

#include <set>

#include "core/errors/exc.h"
#include "engine/loop/random.h"
#include "foundation/numbers/hex.h"
#include "foundation/numbers/parse_number.h"

namespace zavudu {
namespace {

using engine::Vec3;

uint8_t ToByte(float channel) { return engine::RoundToInt(engine::Clamp01(channel) * 255); }

/// Hue, saturation and value, each from 0 to 1; grey has hue 0.
Vec3 ToHsv(engine::Color color) {
  const float value = std::max({color.r, color.g, color.b});
  const float span = value - std::min({color.r, color.g, color.b});
  if (span == 0) return {0, 0, value};
  const float sixths = value == color.r   ? (color.g - color.b) / span
                       : value == color.g ? 2 + (color.b - color.r) / span
                                          : 4 + (color.r - color.g) / span;
  return {engine::Repeat(sixths / 6, 1), span / value, value};
}

engine::Color FromHsv(Vec3 hsv) {
  const auto channel = [&](float offset) {
    const float sixths = engine::Repeat(offset + hsv.x * 6, 6);
    return hsv.z * (1 - hsv.y * engine::Clamp01(std::min(sixths, 4 - sixths)));
  };
  return {channel(5), channel(3), channel(1)};
}

/// From `from` toward `to`, which is excluded, whichever is larger.
uint8_t RandomByte(int from, int to) {
  const int distance = engine::Random().Range(0, std::abs(to - from));
  return to < from ? from - distance : from + distance;
}

}  // namespace

Color32 Color32::From(engine::Color color) {
  return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

engine::Color Color32::ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

namespace ColorUtils {

engine::Color HexToColor(std::string_view text) {
  if (text.empty()) return engine::Color::White();
  const std::string_view digits = text.substr(text.starts_with('#') ? 1 : 0);
  const auto byte = [&](size_t index) -> uint8_t {
    const auto value =
        digits.size() < 6 ? std::nullopt : Hex::TryConvert(digits.substr(index * 2, 2));
    if (!value) throw FormatError(fmt::format("\"{}\" is not a colour", text));
    return static_cast<uint8_t>(*value);
  };
  return Color32{byte(0), byte(1), byte(2), digits.size() == 8 ? byte(3) : uint8_t{255}}.ToColor();
}

std::optional<engine::Color> ContentColor(std::string_view text, std::string_view what) {
  try {
    return HexToColor(text);
  } catch (const FormatError& error) {
    static std::set<std::string, std::less<>> reported;
    if (reported.insert(std::string(text)).second)
      Exc::Report(ExcMap::CONTENT_MISSING_DATA, fmt::format("{}: {}", what, error.what()));
    return std::nullopt;
  }
}

std::string ColorToHex(Color32 color, bool useAlpha) {
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", color.r, color.g, color.b, color.a)
      .substr(0, useAlpha ? 8 : 6);
}

std::string ColorToHex(engine::Color color, bool useAlpha) {
  return ColorToHex(Color32::From(color), useAlpha);
}

Color32 RandomColor() { return RandomColor({0, 0, 0}, {255, 255, 255}, false); }

Color32 RandomColor(Color32 min, Color32 max, bool hsv) {
  if (!hsv) return {RandomByte(min.r, max.r), RandomByte(min.g, max.g), RandomByte(min.b, max.b)};
  const Vec3 from = ToHsv(min.ToColor());
  const Vec3 to = ToHsv(max.ToColor());
  Vec3 drawn;
  for (int i = 0; i < 3; ++i) drawn[i] = engine::Random().Range(from[i], to[i]);
  return Color32::From(FromHsv(drawn));
}

}  // namespace ColorUtils
}  // namespace zavudu
