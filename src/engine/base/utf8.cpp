/*
 * Converts between UTF-8 and code points, and maps case one character at a time. Reading goes
 * through `TakeCodePoint`, which consumes at least one byte per call, so the loops over a text
 * always end. Writing goes through `Append`, which does not check its value; `EncodeUtf8`
 * therefore replaces bad values first.
 */
#include "engine/base/utf8.h"

#include <locale.h>
#include <wctype.h>

#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
/// The smallest code point that needs a sequence of that many bytes.
constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

locale_t UnicodeLocale() {
  // Made once, at first use, and kept for the life of the process. Where the system has no
  // "C.UTF-8", the plain "C" locale serves instead.
  static const locale_t locale = [] {
    const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    return unicode ? unicode : newlocale(LC_CTYPE_MASK, "C", nullptr);
  }();
  return locale;
}

char32_t TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The number of leading one bits is the length of the sequence: 0xC3 is 11000011, so 2 bytes.
  // Exactly one leading bit marks a continuation byte, which cannot start a sequence.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;
  char32_t value = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The unexpected byte stays in `text`, so a valid character right after a truncated sequence
    // is still decoded.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    value = value << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  // Refuses overlong forms: 0xC0 0x80 decodes to 0, below the 0x80 that two bytes require.
  return value >= kSmallestOfLength[length] && IsUnicodeCharacter(value) ? value : kReplacement;
}

void Append(std::string& text, char32_t value) {
  int length = 4;
  while (value < kSmallestOfLength[length]) --length;
  // Only the low byte survives the cast. U+00E9 has length 2: 0xFF00 >> 2 ends in 0xC0, and 0xE9
  // >> 6 is 3, which gives 0xC3; the loop then adds 0xA9.
  const unsigned marker = length == 1 ? 0 : 0xFF00 >> length;
  text += static_cast<char>(marker | value >> 6 * (length - 1));
  for (int i = length - 2; i >= 0; --i) text += static_cast<char>(0x80 | (value >> 6 * i & 0x3F));
}

std::string MapCharacters(std::string_view text, char32_t (*map)(char32_t)) {
  std::string result;
  while (!text.empty()) Append(result, map(TakeCodePoint(text)));
  return result;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string codePoints;
  while (!text.empty()) codePoints += TakeCodePoint(text);
  return codePoints;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
  std::string text;
  for (const char32_t value : codePoints) {
    Append(text, IsUnicodeCharacter(value) ? value : kReplacement);
  }
  return text;
}

char32_t ToLower(char32_t character) { return towlower_l(character, UnicodeLocale()); }

char32_t ToUpper(char32_t character) { return towupper_l(character, UnicodeLocale()); }

bool IsLetterOrDigit(char32_t character) { return iswalnum_l(character, UnicodeLocale()); }

std::string ToLower(std::string_view text) { return MapCharacters(text, ToLower); }

std::string ToUpper(std::string_view text) { return MapCharacters(text, ToUpper); }

}  // namespace engine
