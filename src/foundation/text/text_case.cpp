/*
 * Converts identifiers between case forms and retypes text between the English and Russian
 * keyboard layouts. Words finds the word boundaries for ToCamelCase and CamelCaseToWords, and
 * UnderscoreForm marks ASCII capitals for the underscore forms. ToUpperUnderscore chains both,
 * going through camel case first.
 */
#include <algorithm>

#include "foundation/text/strings.h"
#include "foundation/text/text_utils.h"

namespace zavudu::TextUtils {
namespace {

using engine::DecodeUtf8;
using engine::EncodeUtf8;

// The two tables are paired by index: characters at the same position share a key, so both must
// change together. "ghbdtn" becomes "привет".
constexpr std::u32string_view kEng = U"qwertyuiop[]asdfghjkl;'\\zxcvbnm,./";
constexpr std::u32string_view kRus = U"йцукенгшщзхъфывапролджэ\\ячсмитьбю.";
static_assert(kEng.size() == kRus.size());

// Marks each step from a lower-case letter to a capital with "_" and then splits: "myValue" gives
// "my" and "Value", but "HTTPServer" stays one word.
std::vector<std::string> Words(std::string_view text) {
  std::u32string marked;
  bool afterLowerCase = false;
  for (const char32_t character : DecodeUtf8(text)) {
    if (afterLowerCase && ToLower(character) != character) marked += '_';
    marked += character;
    afterLowerCase = ToUpper(character) != character;
  }
  return SplitNonEmpty(EncodeUtf8(marked), "`<>. -_");
}

std::string WithFirstLetter(std::string_view text, bool upperCase) {
  std::u32string characters = DecodeUtf8(text);
  // at() throws for an empty text. FirstLetterToLowerCase tests for that beforehand, and Words
  // yields no empty part.
  char32_t& first = characters.at(0);
  first = upperCase ? ToUpper(first) : ToLower(first);
  return EncodeUtf8(characters);
}

// Raises the letter after the first run of digits, and every repeat of that same digit and letter:
// "Item2b3c2b" gives "Item2B3c2B".
std::string UpperCaseAfterFirstNumber(const std::string& text) {
  const std::u32string characters = DecodeUtf8(text);
  const auto digit = std::ranges::adjacent_find(
      characters, [](char32_t a, char32_t b) { return IsDigit(a) && !IsDigit(b); });
  if (digit == characters.end()) return text;
  const std::string pair = EncodeUtf8({digit, digit + 2});
  return ReplaceAll(text, pair, ToUpper(pair));
}

std::string UnderscoreForm(std::string_view text) {
  std::string result;
  for (const char character : text) {
    if (character >= 'A' && character <= 'Z') result += '_';
    result += character;
  }
  return result.starts_with('_') ? result.substr(1) : result;
}

std::string Retype(std::string_view text, std::u32string_view from, std::u32string_view to) {
  // The tables hold no capitals, so the text is lowered before the lookup; a character outside
  // them stays as it is.
  std::u32string characters = DecodeUtf8(ToLower(text));
  for (char32_t& character : characters) {
    if (const size_t key = from.find(character); key != from.npos) character = to[key];
  }
  return EncodeUtf8(characters);
}

}  // namespace

std::string ToCamelCase(std::string_view input, bool firstLetterUpperCase) {
  std::string result;
  for (const std::string& word : Words(input)) {
    // With firstLetterUpperCase off, result is still empty at the first word, so "hello_world"
    // gives "helloWorld".
    result += WithFirstLetter(ToLower(word), firstLetterUpperCase || !result.empty());
  }
  return UpperCaseAfterFirstNumber(result);
}

std::string CamelCaseToLowerUnderscore(std::string_view text) {
  return ToLower(UnderscoreForm(text));
}

std::string CamelCaseToUpperUnderscore(std::string_view text) {
  return ToUpper(UnderscoreForm(text));
}

std::string ToUpperUnderscore(std::string_view input) {
  return CamelCaseToUpperUnderscore(ToCamelCase(input));
}

std::string CamelCaseToWords(std::string_view input) {
  return WithFirstLetter(Join(Words(input), " "), true);
}

std::string FirstLetterToLowerCase(std::string_view line) {
  return line.empty() ? std::string() : WithFirstLetter(line, false);
}

std::string ConvertEnToRuByKeyBoard(std::string_view comparer) {
  return Retype(comparer, kEng, kRus);
}

std::string ConvertRuToEnByKeyBoard(std::string_view comparer) {
  return Retype(comparer, kRus, kEng);
}

}  // namespace zavudu::TextUtils
