/*
 * Parses hex colours into float channels, rejecting malformed text with an empty result.
 */
#include "engine/math/color.h"

#include <charconv>

namespace engine {

std::optional<Color> Color::FromHex(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  const size_t length = text.size();
  if (length != 3 && length != 4 && length != 6 && length != 8) return std::nullopt;

  const size_t digits = length <= 4 ? 1 : 2;
  // Alpha stays 1 when the text has no alpha digits.
  float channels[] = {1, 1, 1, 1};
  for (size_t i = 0; i < length / digits; ++i) {
    const char* begin = text.data() + i * digits;
    unsigned value = 0;
    // Checking the end pointer rejects a half-read pair such as "1G".
    if (std::from_chars(begin, begin + digits, value, 16).ptr != begin + digits)
      return std::nullopt;
    // "#F80" and "#FF8800" agree, since 8/15 equals 136/255.
    channels[i] = static_cast<float>(value) / (digits == 1 ? 15.0f : 255.0f);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace engine
