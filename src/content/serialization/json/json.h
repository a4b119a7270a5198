#pragma once

#include <string_view>

namespace zavudu::Json {

/// The characters that have a two-character escape, and the letter of each.
inline constexpr std::string_view kEscapedCharacters = "\"\\\b\f\n\r\t";
inline constexpr std::string_view kEscapeLetters = "\"\\bfnrt";

}  // namespace zavudu::Json
