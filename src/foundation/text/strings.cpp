/*
 * Cuts, joins, searches and replaces UTF-8 text. Split and Join are the base of ReplaceAll, which
 * splits at the search text and joins the parts with the replacement, so inserted text is not
 * searched again. Splitting and searching compare bytes, while RemoveLastSymbol decodes first in
 * order to drop a whole character.
 */
#include "foundation/text/strings.h"

#include <fmt/format.h>

namespace zavudu {

std::string_view Trim(std::string_view text) {
  constexpr std::string_view blanks = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(blanks);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  return Split(text, std::string_view(&separator, 1));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> parts;
  // An empty separator would be found at 0 forever. Skipping the loop returns the whole text as
  // one part, which is also why ReplaceAll with an empty search changes nothing.
  while (!separator.empty()) {
    const size_t end = text.find(separator);
    if (end == text.npos) break;
    parts.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  parts.emplace_back(text);
  return parts;
}

std::vector<std::string> SplitNonEmpty(std::string_view text, std::string_view separators) {
  std::vector<std::string> parts;
  for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
    const size_t end = text.find_first_of(separators, start);
    // After the last separator, end is npos: substr then stops at the end of the text, and the
    // next search returns npos and ends the loop.
    parts.emplace_back(text.substr(start, end - start));
    start = text.find_first_not_of(separators, end);
  }
  return parts;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
  return fmt::format("{}", fmt::join(parts, separator));
}

bool ContainsText(std::string_view text, std::string_view search) {
  return text.find(search) != text.npos;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return ToLower(a) == ToLower(b); }

std::string ReplaceAll(std::string_view text, std::string_view search,
                       std::string_view replacement) {
  return Join(Split(text, search), replacement);
}

std::string ReplaceFirst(std::string_view text, std::string_view search,
                         std::string_view replacement) {
  std::string result(text);
  // find would place an empty search at 0, and the replacement would be put in front of the text.
  const size_t position = search.empty() ? text.npos : text.find(search);
  if (position != text.npos) result.replace(position, search.size(), replacement);
  return result;
}

std::string RemoveLastSymbol(std::string_view text) {
  std::u32string characters = engine::DecodeUtf8(text);
  if (!characters.empty()) characters.pop_back();
  return engine::EncodeUtf8(characters);
}

}  // namespace zavudu
