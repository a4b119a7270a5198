/*
 * Does fixed-point arithmetic on a 64-bit raw value that counts fractions, PRECISION of them to
 * one. The constructors and Parse scale numbers into that raw value, the operators work on it
 * directly, and ResultFloat, the rounding methods and ToString divide the scale out again. The
 * operators go through the Wrapping helpers, so overflow in their sums and products wraps around.
 * FromRaw takes a value that is already scaled.
 */
#include "foundation/numbers/reliable_float.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "core/config/compile_constants.h"
#include "core/log/log.h"
#include "foundation/numbers/parse_number.h"
#include "foundation/text/strings.h"

namespace zavudu {
namespace {

constexpr int64_t kPrecision = ReliableFloat::PRECISION;
// Must agree with PRECISION and with the four-digit padding in ToString, since parsed fractions
// are filled up to this many digits and used as raw units.
constexpr size_t kDecimals = 4;

// Signed overflow is undefined, so the sum is formed unsigned, where it wraps, and then converted
// back.
int64_t WrappingAdd(int64_t a, int64_t b) { return static_cast<uint64_t>(a) + b; }

int64_t WrappingMultiply(int64_t a, int64_t b) { return static_cast<uint64_t>(a) * b; }

// The lowest int64_t divided by -1 does not fit, so that divisor goes through the wrapping
// product. b must not be zero; operator/ rules that out first.
int64_t WrappingDivide(int64_t a, int64_t b) { return b == -1 ? WrappingMultiply(a, b) : a / b; }

template <class Integer>
Integer TruncateOrLowest(double number) {
  constexpr Integer lowest = std::numeric_limits<Integer>::min();
  // The bound comes from the lowest value because that is a power of two and exact as a double,
  // unlike the highest int64_t. NaN fails both comparisons and gives the lowest value.
  constexpr double limit = -static_cast<double>(lowest);
  return number > -limit && number < limit ? static_cast<Integer>(number) : lowest;
}

/// The raw value of the digits that follow the decimal mark.
int64_t RawFraction(std::string digits) {
  if (!std::ranges::all_of(digits, IsDigit)) {
    throw FormatError(fmt::format("\"{}\" is not a fraction", digits));
  }
  // Pads or cuts to four digits: "5" becomes "5000" and "123456" becomes "1234". Empty digits pass
  // the test above and give 0.
  digits.resize(kDecimals, '0');
  return ParseInt(digits);
}

}  // namespace

ReliableFloat::ReliableFloat(float number)
    : value(TruncateOrLowest<int64_t>(number * static_cast<float>(PRECISION))) {}

ReliableFloat::ReliableFloat(double number)
    : value(TruncateOrLowest<int64_t>(number * static_cast<double>(PRECISION))) {}

ReliableFloat::ReliableFloat(int32_t integral, int16_t fractional, int32_t magnitude,
                             std::optional<bool> positive) {
  // magnitude is the number of zeros between the decimal mark and the fractional digits: 1, 5 and
  // 2 give "005", padded to "0050", which is 1.005.
  const std::string zeros(std::clamp<int32_t>(magnitude, 0, kDecimals), '0');
  const int64_t fraction = RawFraction(zeros + std::to_string(std::abs(fractional)));
  const int64_t whole = integral * PRECISION;
  // When given, this flag alone decides the sign. Otherwise each part keeps its own, so -0.5 can
  // be passed as 0 and -5.
  if (positive) {
    value = (std::abs(whole) + fraction) * (*positive ? 1 : -1);
  } else {
    value = whole + (fractional < 0 ? -fraction : fraction);
  }
}

ReliableFloat ReliableFloat::Parse(std::string_view source) {
  if (source.empty()) return zero;
  // A comma is read as the decimal mark, not as a group separator: "1 234,5" becomes "1234.5".
  const std::string text = ReplaceAll(ReplaceAll(source, " ", ""), ",", ".");
  const std::vector<std::string> parts = Split(text, '.');
  if (parts.size() == 1) return ParseInt(text);
  const int64_t whole = parts[0].empty() ? 0 : ParseInt(parts[0]) * PRECISION;
  const int64_t size = std::abs(whole) + RawFraction(std::string(Trim(parts[1])));
  // The sign is taken from the text because the whole part of "-0.5" parses to 0 and loses it.
  return FromRaw(text.starts_with('-') ? -size : size);
}

std::optional<ReliableFloat> ReliableFloat::TryParse(std::string_view source) {
  try {
    return Parse(source);
  } catch (const FormatError&) {
    return std::nullopt;
  }
}

ReliableFloat ReliableFloat::SafeParse(std::string_view source) {
  const auto number = TryParse(source);
  if (!number && CompileConstants::EDITOR) {
    throw std::invalid_argument(fmt::format("unable to parse {}", source));
  }
  return number.value_or(zero);
}

void ReliableFloat::TestParse(std::string_view source) {
  Log::Info("{0}", SafeParse(source).ToString());
}

float ReliableFloat::Lerp(ReliableFloat a, ReliableFloat b, ReliableFloat t) {
  return (a + (b - a) * t).ResultFloat();
}

float ReliableFloat::RoundToHalfPrecision(float number) {
  constexpr float scale = PRECISION_HALF;
  // Further digits are cut toward zero, not rounded.
  return static_cast<float>(TruncateOrLowest<int32_t>(number * scale)) / scale;
}

float ReliableFloat::ResultFloat() const {
  return static_cast<float>(static_cast<double>(value) / PRECISION);
}

int32_t ReliableFloat::ResultIntCeil() const {
  // Integer division cuts toward zero, which already is the ceiling of a negative number: -1.5
  // gives -1. Only a positive rest adds one, so 1.5 gives 2.
  return static_cast<int32_t>(value / PRECISION + (value % PRECISION > 0));
}

int32_t ReliableFloat::ResultIntEdge() const {
  const int64_t rest = value % PRECISION;
  // The rest has the sign of value, so this moves away from zero: 1.2 gives 2 and -1.2 gives -2.
  return static_cast<int32_t>(value / PRECISION + (rest > 0) - (rest < 0));
}

int32_t ReliableFloat::ResultIntRound() const {
  return (value < 0 ? *this - half : *this + half).ResultInt();
}

std::string ReliableFloat::ToString(bool plusForPositive) const {
  // Written separately, since the whole part of -0.5 is 0 and carries no sign.
  const char* sign = value < 0 ? "-" : (plusForPositive && value > 0 ? "+" : "");
  std::string text =
      fmt::format("{}{}.{:04}", sign, std::abs(value / PRECISION), std::abs(value % PRECISION));
  // The decimal mark stops the erasing, so "10.0000" becomes "10." and then "10".
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  return text;
}

ReliableFloat operator+(ReliableFloat a, ReliableFloat b) {
  return ReliableFloat::FromRaw(WrappingAdd(a.value, b.value));
}

ReliableFloat operator-(ReliableFloat a, ReliableFloat b) {
  return ReliableFloat::FromRaw(WrappingAdd(a.value, WrappingMultiply(b.value, -1)));
}

ReliableFloat operator*(ReliableFloat a, ReliableFloat b) {
  // A raw product carries the scale twice and is normally divided by it once afterwards. An
  // operand above the limit is divided beforehand instead, which leaves more room but drops its
  // decimals. If both were, the product has lost the scale entirely and gets it back below.
  const bool largeA = a.value > ReliableFloat::MAX_MULTIPLY_VALUE;
  const bool largeB = b.value > ReliableFloat::MAX_MULTIPLY_VALUE;
  const int64_t product = WrappingMultiply(largeA ? a.value / kPrecision : a.value,
                                           largeB ? b.value / kPrecision : b.value);
  if (largeA && largeB) return ReliableFloat::FromRaw(WrappingMultiply(product, kPrecision));
  return ReliableFloat::FromRaw(largeA || largeB ? product : product / kPrecision);
}

ReliableFloat operator/(ReliableFloat a, ReliableFloat b) {
  if (b.value == 0) return ReliableFloat::zero;
  if (a.value >= ReliableFloat::MAX_DIVISION_VALUE) {
    // Dividing first avoids scaling up a large dividend, at the cost of the quotient's decimals.
    return ReliableFloat::FromRaw(WrappingMultiply(a.value / b.value, kPrecision));
  }
  return ReliableFloat::FromRaw(WrappingDivide(WrappingMultiply(a.value, kPrecision), b.value));
}

}  // namespace zavudu
