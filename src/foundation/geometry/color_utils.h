#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/color.h"

namespace zavudu {

/// A colour as four bytes.
struct Color32 {
  /// Clamps each channel and rounds halves to even.
  static Color32 From(engine::Color color);
  engine::Color ToColor() const;
  bool operator==(const Color32&) const = default;

  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 255;
};

namespace ColorUtils {

/// Reads the "RRGGBB" or "RRGGBBAA" of content rows, with or without "#". Empty text is white.
/// Throws FormatError for fewer than six digits or a pair that is not hex.
engine::Color HexToColor(std::string_view text);

/// `HexToColor` for a colour text of the content, where a screen must go on past a bad one: a text
/// that is no colour gives none, so that the caller keeps the colour it has, and is reported as
/// missing data, once a run for each text; `what` names the column. Main thread only.
std::optional<engine::Color> ContentColor(std::string_view text, std::string_view what);

/// "FF8000", or "FF800080" with alpha.
std::string ColorToHex(Color32 color, bool useAlpha = false);
std::string ColorToHex(engine::Color color, bool useAlpha = false);

/// Opaque, each channel from 0 to 254.
Color32 RandomColor();

/// Opaque, between the bounds in red, green and blue (`max` excluded), or in hue, saturation and
/// value.
Color32 RandomColor(Color32 min, Color32 max, bool hsv);

}  // namespace ColorUtils
}  // namespace zavudu
