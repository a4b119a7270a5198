#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zavudu {

/// Hexadecimal digits, upper-case when written.
namespace Hex {

/// The two digits of a byte, high first.
std::string_view Convert(uint8_t byte);
/// The digit's value; -1 for any other character.
int8_t Convert(char digit);
/// None for empty text, a character that is not a digit, or a negative result. Each digit shifts
/// the value 4 bits up and the top digits fall out, so only the last 16 count: "10000000000000000"
/// gives 0, while "8000000000000000" gives none.
std::optional<int64_t> TryConvert(std::string_view text);
/// As the text form, over the bytes from `offset`, `size` of them; both are clamped to the bytes,
/// and a negative `size` runs to the end.
std::optional<int64_t> TryConvert(std::span<const uint8_t> bytes, int32_t offset, int32_t size);
/// The bytes of pairs of digits, high first; none for any other character.
std::optional<std::vector<uint8_t>> Convert(std::string_view digits);
/// Up to 16 bytes as "0A-FF-…"; more as the first 16 and the last 16, under their count.
std::string HexDump(std::span<const uint8_t> bytes);

}  // namespace Hex

}  // namespace zavudu
