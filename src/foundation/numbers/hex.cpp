/*
 * Converts between bytes and hexadecimal digits through two 256-entry tables that are built at
 * compile time. Both forms of TryConvert share the reader TryConvertCodes, while Pairs and HexDump
 * write through the byte table.
 */
#include "foundation/numbers/hex.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "foundation/text/format.h"

namespace zavudu {

namespace Hex {
namespace {

// Seventeen places, because the string literal brings its terminating zero.
constexpr std::array<char, 17> kDigits{"0123456789ABCDEF"};

constexpr std::array<int64_t, 256> MakeHexToNum() {
  std::array<int64_t, 256> values{};
  for (int code = 0; code < 256; ++code) {
    values[code] = code >= '0' && code <= '9'   ? code - '0'
                   : code >= 'A' && code <= 'F' ? code - 'A' + 10
                   : code >= 'a' && code <= 'f' ? code - 'a' + 10
                                                : -1;
  }
  return values;
}

constexpr std::array<int64_t, 256> kHexToNum = MakeHexToNum();

constexpr std::array<std::array<char, 2>, 256> MakeByteToHex() {
  std::array<std::array<char, 2>, 256> pairs{};
  // The high four bits pick the first digit and the low four the second: 47 is 2 * 16 + 15, so
  // "2F".
  for (int byte = 0; byte < 256; ++byte) pairs[byte] = {kDigits[byte >> 4], kDigits[byte & 15]};
  return pairs;
}

constexpr std::array<std::array<char, 2>, 256> kByteToHex = MakeByteToHex();

std::string Pairs(std::span<const uint8_t> bytes) {
  std::string text;
  for (const uint8_t byte : bytes) {
    if (!text.empty()) text += '-';
    text += Convert(byte);
  }
  return text;
}

/// See `TryConvert`: `codes` are characters or bytes.
std::optional<int64_t> TryConvertCodes(const auto& codes) {
  if (std::ranges::empty(codes)) return std::nullopt;
  uint64_t value = 0;
  for (const auto character : codes) {
    const auto code = static_cast<uint8_t>(character);
    if (code > 'f') return std::nullopt;
    // The table holds -1 for a character such as 'G', which sets all 64 bits. "G1" therefore ends
    // up negative and is refused by the sign test below.
    value = value << 4 | static_cast<uint64_t>(kHexToNum[code]);
  }
  if (static_cast<int64_t>(value) < 0) return std::nullopt;
  return static_cast<int64_t>(value);
}

}  // namespace

// The view points into a static table, so it stays valid after the call.
std::string_view Convert(uint8_t byte) { return {kByteToHex[byte].data(), 2}; }

int8_t Convert(char digit) {
  // char may be signed; without this cast a code above 127 could become a negative index.
  const auto code = static_cast<uint8_t>(digit);
  return code < 'g' ? static_cast<int8_t>(kHexToNum[code]) : -1;
}

std::optional<int64_t> TryConvert(std::string_view text) { return TryConvertCodes(text); }

std::optional<int64_t> TryConvert(std::span<const uint8_t> bytes, int32_t offset, int32_t size) {
  // Clamping the offset first keeps the subtraction below from wrapping. With 10 bytes, offset 8
  // and size 5, two bytes are left and only those are read.
  const size_t from = std::clamp<int64_t>(offset, 0, std::ssize(bytes));
  const size_t left = bytes.size() - from;
  return TryConvertCodes(bytes.subspan(from, size < 0 ? left : std::min<size_t>(size, left)));
}

std::optional<std::vector<uint8_t>> Convert(std::string_view digits) {
  std::vector<uint8_t> bytes;
  // An unpaired last digit is left out: "0AF" gives the single byte 10.
  for (size_t i = 0; i + 1 < digits.size(); i += 2) {
    const int8_t high = Convert(digits[i]);
    const int8_t low = Convert(digits[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes.push_back(static_cast<uint8_t>(high << 4 | low));
  }
  return bytes;
}

std::string HexDump(std::span<const uint8_t> bytes) {
  if (bytes.size() <= 16) return Pairs(bytes);
  // Between 17 and 31 bytes the two parts overlap; for 20 bytes they share 12.
  return Format("Dump ({0}):\n{1}\n...\n{2}", bytes.size(), Pairs(bytes.first(16)),
                Pairs(bytes.last(16)));
}

}  // namespace Hex

}  // namespace zavudu
