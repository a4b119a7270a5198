#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The code points of UTF-8 text; each malformed sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

/// A value that is no character (see IsUnicodeCharacter) is written as U+FFFD.
std::string EncodeUtf8(std::u32string_view codePoints);

/// False for surrogates and for values past U+10FFFF.
constexpr bool IsUnicodeCharacter(char32_t value) {
  return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}

// Unicode's simple case rules and classes, whatever the locale of the process.
char32_t ToLower(char32_t character);
char32_t ToUpper(char32_t character);
bool IsLetterOrDigit(char32_t character);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

}  // namespace engine
