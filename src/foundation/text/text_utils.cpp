/*
 * Shortens, escapes, filters, splits and decodes text, and reads small numbers from it. The
 * functions share no state, and several build on Split, Join and ReplaceAll. Escape works line by
 * line through EscapeLine, and ReplaceUnicodeCharacters hands each token between percent signs to
 * DecodeToken, which reports a bad one and gives it back unchanged.
 */
#include "foundation/text/text_utils.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/errors/exc.h"
#include "foundation/numbers/hex.h"
#include "foundation/numbers/parse_number.h"
#include "foundation/text/strings.h"
#include "foundation/time/date_time.h"

namespace zavudu::TextUtils {
namespace {

bool IsWordCharacter(char32_t character) {
  return character == '_' || engine::IsLetterOrDigit(character);
}

std::string EscapeLine(const std::string& line) {
  const size_t first = line.find(QUOTE);
  const size_t last = line.rfind(QUOTE);
  // Equal positions mean no quote at all (both npos) or a single one, so there is no pair to look
  // inside. With a pair, "a"b" becomes "a\"b".
  if (first == last) return line;
  const std::string inner = line.substr(first + 1, last - first - 1);
  return line.substr(0, first + 1) + ReplaceAll(inner, QUOTE, ESCAPED_QUOTE) + line.substr(last);
}

std::string DecodeToken(std::string_view hex) {
  const auto code = Hex::TryConvert(Trim(hex));
  if (code && *code <= 0x10FFFF && engine::IsUnicodeCharacter(static_cast<char32_t>(*code))) {
    return engine::EncodeUtf8(std::u32string(1, static_cast<char32_t>(*code)));
  }
  Exc::Report(ExcMap::RUNTIME_WARNING,
              fmt::format("Failed to convert unicode hex {} to character: {}", hex,
                          code ? "no character has this code" : "not a hexadecimal number"));
  // Puts the percent signs back around the untrimmed hex, so the token reads as before.
  return fmt::format("%{}%", hex);
}

}  // namespace

std::string Clamp(std::string_view title, int32_t max) {
  const std::u32string characters = engine::DecodeUtf8(title);
  if (max < 5 || std::ssize(characters) < max - 4) return std::string(title);
  const auto from = characters.begin() + (max - 4);
  const auto wordEnd = std::find_if_not(from, characters.end(), IsWordCharacter);
  // With max 10 the search starts at index 6, and "Hello wonderful world" becomes "Hello
  // wonderful...", longer than max. A word that runs to the end of the title is cut at that index
  // instead: "Hello wonderful" becomes "Hello ...".
  const auto cut = wordEnd == characters.end() ? from : wordEnd;
  return engine::EncodeUtf8({characters.begin(), cut}) + "...";
}

bool ContainsCaseInsensitive(std::string_view source, std::string_view value) {
  return ContainsText(ToLower(source), ToLower(value));
}

std::string Escape(std::string_view line) {
  std::vector<std::string> lines = Split(line, '\n');
  std::ranges::transform(lines, lines.begin(), EscapeLine);
  return Join(lines, "\n");
}

std::string Flat(std::string_view text) { return ReplaceAll(text, "\n", ""); }

bool IsMultiline(std::string_view input) { return input.find_first_of("\n\r") != input.npos; }

std::string GetEnglishOnly(std::string_view source) {
  std::string english(source);
  std::erase_if(english, [](char character) {
    const auto code = static_cast<unsigned char>(character);
    // Bytes from 0x80 up belong to multi-byte UTF-8 characters. They are dropped ahead of the
    // letter test, which would take a single byte for a whole character code.
    return code >= 0x80 || !(IsWordCharacter(code) || code == '-' || IsBlank({&character, 1}));
  });
  return english;
}

std::vector<std::string> SplitByChar(std::string_view input, char separator) {
  return SplitNonEmpty(input, {&separator, 1});
}

TypeAndNamespace SplitTypeAndNamespace(std::string_view input) {
  std::vector<std::string> parts = Split(input, '.');
  std::string typeName = std::move(parts.back());
  // With the type name taken off, only namespace parts are left to join; an input without a dot
  // gives an empty namespace.
  parts.pop_back();
  return {std::move(typeName), Join(parts, "")};
}

std::vector<int32_t> GetArray(std::string_view data, char separator) {
  std::vector<int32_t> numbers;
  for (const std::string& part : Split(data, separator)) {
    // A skipped part leaves no gap: "1,x,3" gives 1 and 3, so positions need not match those in
    // the input.
    if (const auto number = TryParseInt(part)) numbers.push_back(*number);
  }
  return numbers;
}

std::string GetActionName(std::string_view typeName, std::string_view methodName,
                          std::string_view name, std::string_view target) {
  return fmt::format("{}.{}_{}_{}:{}", typeName, methodName, name, target, DateTime::Now().Ticks());
}

std::string ReplaceUnicodeCharacters(std::string_view text) {
  std::string result;
  for (size_t open = text.find('%'); open != text.npos; open = text.find('%')) {
    const size_t close = text.find_first_of("%\n", open + 1);
    if (close == text.npos) break;
    if (text[close] == '%') {
      result.append(text.substr(0, open)) += DecodeToken(text.substr(open + 1, close - open - 1));
    } else {
      // A line feed ahead of the next percent sign makes the open one literal: "100%\n%41%" gives
      // "100%", the line break and "A".
      result += text.substr(0, close + 1);
    }
    text.remove_prefix(close + 1);
  }
  return result.append(text);
}

std::optional<int32_t> TryParse(char character) {
  if (!IsDigit(character)) return std::nullopt;
  return character - '0';
}

std::optional<float> TryParseFloat(std::string_view source) {
  return zavudu::TryParseFloat(source, NumberStyle::Any);
}

std::optional<int32_t> TryGetFirstIntFromStringNonAlloc(std::string_view key) {
  auto digit = std::ranges::find_if(key, IsDigit);
  if (digit == key.end()) return std::nullopt;
  uint32_t number = 0;
  // Unsigned arithmetic lets a long run wrap instead of overflowing with undefined behaviour:
  // "4294967297" gives 1. A minus sign before the digits is not read.
  for (; digit != key.end() && IsDigit(*digit); ++digit) number = number * 10 + (*digit - '0');
  return static_cast<int32_t>(number);
}

}  // namespace zavudu::TextUtils
