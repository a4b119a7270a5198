#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Case forms, keyboard layouts, escapes and small parsers. Lengths count characters, not bytes.
namespace zavudu::TextUtils {

/// The number format of the money widgets' change labels: "+5", "-3".
inline constexpr std::string_view PLUS_MINUS_FORMAT = "+0;-#";
inline constexpr std::string_view QUOTE = "\"";
inline constexpr std::string_view ESCAPED_QUOTE = "\\\"";

/// "hello_world" gives "HelloWorld", and "level2boss" gives "Level2Boss".
std::string ToCamelCase(std::string_view input, bool firstLetterUpperCase = true);
/// "MyValue" gives "my_value".
std::string CamelCaseToLowerUnderscore(std::string_view text);
/// "MyValue" gives "MY_VALUE".
std::string CamelCaseToUpperUnderscore(std::string_view text);
/// "hello world" gives "HELLO_WORLD".
std::string ToUpperUnderscore(std::string_view input);
/// "myValue" gives "My Value". Throws std::out_of_range for a text without words.
std::string CamelCaseToWords(std::string_view input);
std::string FirstLetterToLowerCase(std::string_view line);

// What the same keys would have typed in the other layout, in lower case.
std::string ConvertEnToRuByKeyBoard(std::string_view comparer);
std::string ConvertRuToEnByKeyBoard(std::string_view comparer);

/// Cuts at the end of the word that holds position max - 4 and adds "...". A title that ends before
/// that position, or a max below 5, leaves the title unchanged.
std::string Clamp(std::string_view title, int32_t max);

bool ContainsCaseInsensitive(std::string_view source, std::string_view value);

/// Escapes, in each line, the quotes that lie inside its outermost pair of quotes.
std::string Escape(std::string_view line);

/// Without its line feeds.
std::string Flat(std::string_view text);
bool IsMultiline(std::string_view input);

/// Only the Latin letters, digits, "_", "-" and white space.
std::string GetEnglishOnly(std::string_view source);

/// Drops empty parts.
std::vector<std::string> SplitByChar(std::string_view input, char separator);

struct TypeAndNamespace {
  std::string typeName;
  std::string namespaceName;
};
/// "A.B.C" gives "C" and "AB".
TypeAndNamespace SplitTypeAndNamespace(std::string_view input);

/// The parts that are integers, in order.
std::vector<int32_t> GetArray(std::string_view data, char separator);

/// A name for one use of a callback, made unique by the local time.
std::string GetActionName(std::string_view typeName, std::string_view methodName,
                          std::string_view name, std::string_view target);

/// Replaces each "%hex%" by the character with that code. A token that names no character is
/// reported and left as it is.
std::string ReplaceUnicodeCharacters(std::string_view text);

/// The value of a decimal digit.
std::optional<int32_t> TryParse(char character);
/// Accepts every number style.
std::optional<float> TryParseFloat(std::string_view source);
/// The first run of digits, wrapping when it is too long.
std::optional<int32_t> TryGetFirstIntFromStringNonAlloc(std::string_view key);

}  // namespace zavudu::TextUtils
