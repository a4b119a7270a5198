#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// Numbers from text. No locale is consulted: the decimal mark is always ".".

namespace zavudu {

/// Text that does not have the form that was asked for.
class FormatError : public std::invalid_argument {
 public:
  explicit FormatError(const std::string& what);
};

enum class NumberStyle {
  /// Surrounding white space and a leading sign; for a float also a fraction and an exponent.
  Plain,
  /// Also "," between digit groups, a trailing sign and "(5)" for -5. An integer may be written
  /// with a fraction or an exponent as long as its value is whole.
  Any,
};

// Nothing for malformed text and for a value outside the type's range. The floats also read "NaN"
// and "Infinity".
std::optional<int32_t> TryParseInt(std::string_view text, NumberStyle style = NumberStyle::Plain);
std::optional<int64_t> TryParseLong(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text, NumberStyle style = NumberStyle::Plain);
std::optional<double> TryParseDouble(std::string_view text, NumberStyle style = NumberStyle::Plain);

// The same, throwing FormatError in place of answering nothing.
int32_t ParseInt(std::string_view text, NumberStyle style = NumberStyle::Plain);
int64_t ParseLong(std::string_view text);
float ParseFloat(std::string_view text, NumberStyle style = NumberStyle::Plain);
double ParseDouble(std::string_view text, NumberStyle style = NumberStyle::Plain);

}  // namespace zavudu
