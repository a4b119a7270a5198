#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/utf8.h"

// The everyday operations that std::string lacks. Text is UTF-8.

namespace zavudu {

using engine::ToLower;
using engine::ToUpper;

constexpr bool IsDigit(char32_t character) { return character >= '0' && character <= '9'; }

/// A view of `text` without the ASCII white space at its ends.
std::string_view Trim(std::string_view text);

inline bool IsBlank(std::string_view text) { return Trim(text).empty(); }

/// Keeps empty parts, so the result is never empty.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> Split(std::string_view text, std::string_view separator);

/// Splits at each of the ASCII characters of `separators` and drops the empty parts.
std::vector<std::string> SplitNonEmpty(std::string_view text, std::string_view separators);

std::string Join(const std::vector<std::string>& parts, std::string_view separator);

bool ContainsText(std::string_view text, std::string_view search);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// An empty `search` changes nothing.
std::string ReplaceAll(std::string_view text, std::string_view search,
                       std::string_view replacement);
std::string ReplaceFirst(std::string_view text, std::string_view search,
                         std::string_view replacement);

/// Without its last whole character.
std::string RemoveLastSymbol(std::string_view text);

}  // namespace zavudu
