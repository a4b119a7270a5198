/*
 * Reads numbers by trimming the text, adjusting its sign and passing it to std::from_chars, which
 * has to consume all of it. With NumberStyle::Any, ToPlainStyle first rewrites the text into the
 * form that ReadPlain takes. The throwing functions pass the result of their Try counterpart to
 * Require, so both accept the same text.
 */
#include "foundation/numbers/parse_number.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "foundation/text/strings.h"

namespace zavudu {
namespace {

template <class T, class... Options>
std::optional<T> ReadWhole(std::string_view text, Options... options) {
  T value{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value, options...);
  // from_chars reports success as soon as some leading part is a number, so the pointer test is
  // what rejects "12abc". A value out of range is reported through ec.
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}

template <class T>
std::optional<T> ReadPlain(std::string_view text) {
  text = Trim(text);
  // from_chars does not accept a leading "+". It stays in front of "+-", so that "+-5" fails
  // instead of reading as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  return ReadWhole<T>(text);
}

std::string ToPlainStyle(std::string_view text) {
  std::string plain(Trim(text));
  if (plain.starts_with('(') && plain.ends_with(')')) {
    plain.pop_back();
    // "(5)" has lost its last character by now, and the remaining bracket becomes the sign: "-5".
    plain.front() = '-';
  } else if (plain.ends_with('-') || plain.ends_with('+')) {
    // Moves the trailing sign to the front: "5-" becomes "-5".
    std::rotate(plain.begin(), plain.end() - 1, plain.end());
  }
  const size_t first = plain.find_first_of("0123456789");
  const size_t last = std::min(plain.find_first_of(".eE"), plain.size());
  // Commas go only between the first digit and the decimal mark or exponent: "1,234.5" becomes
  // "1234.5", while ",5" keeps its comma and fails later. Without digits, first is npos and
  // nothing is removed.
  if (first < last) {
    const auto end = plain.begin() + last;
    plain.erase(std::remove(plain.begin() + first, end, ','), end);
  }
  return plain;
}

template <class T>
std::optional<T> ReadReal(std::string_view text, NumberStyle style) {
  return style == NumberStyle::Any ? ReadPlain<T>(ToPlainStyle(text)) : ReadPlain<T>(text);
}

template <class T>
T Require(std::optional<T> value, std::string_view text, std::string_view kind) {
  if (!value) throw FormatError(fmt::format("\"{}\" is not {}", text, kind));
  return *value;
}

}  // namespace

FormatError::FormatError(const std::string& what) : std::invalid_argument(what) {}

std::optional<int32_t> TryParseInt(std::string_view text, NumberStyle style) {
  if (style == NumberStyle::Plain) return ReadPlain<int32_t>(text);
  using Limits = std::numeric_limits<int32_t>;
  const auto value = TryParseDouble(text, style);
  // A double holds every 32-bit integer exactly, so "1.5e3" gives 1500 and "1.5" fails the trunc
  // test. NaN differs from itself and fails there too; infinity fails the range test.
  if (!value || *value != std::trunc(*value) || *value < Limits::min() || *value > Limits::max()) {
    return std::nullopt;
  }
  return static_cast<int32_t>(*value);
}

std::optional<int64_t> TryParseLong(std::string_view text) { return ReadPlain<int64_t>(text); }

std::optional<float> TryParseFloat(std::string_view text, NumberStyle style) {
  return ReadReal<float>(text, style);
}

std::optional<double> TryParseDouble(std::string_view text, NumberStyle style) {
  return ReadReal<double>(text, style);
}

int32_t ParseInt(std::string_view text, NumberStyle style) {
  return Require(TryParseInt(text, style), text, "a 32-bit integer");
}

int64_t ParseLong(std::string_view text) {
  return Require(TryParseLong(text), text, "a 64-bit integer");
}

float ParseFloat(std::string_view text, NumberStyle style) {
  return Require(TryParseFloat(text, style), text, "a number");
}

double ParseDouble(std::string_view text, NumberStyle style) {
  return Require(TryParseDouble(text, style), text, "a number");
}

}  // namespace zavudu
