#pragma once

#include <compare>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace zavudu {

/// A fixed-point number with four decimals, for quantities that must come out the same on every
/// device. Products and quotients are truncated, x / 0 is 0, and overflow wraps.
class ReliableFloat {
 public:
  static constexpr int64_t PRECISION = 10000;
  static constexpr int32_t PRECISION_HALF = 100;
  static constexpr int64_t MAX_VALUE = std::numeric_limits<int64_t>::max();
  /// From here on a dividend is too large to be scaled before dividing.
  static constexpr int64_t MAX_DIVISION_VALUE = MAX_VALUE / PRECISION;
  /// The square root of MAX_VALUE; a factor above it loses its decimals before multiplying.
  static constexpr int64_t MAX_MULTIPLY_VALUE = 3037000499;

  /// NaN is only another name of zero.
  static const ReliableFloat NaN, one, zero, half, hundred, thousand;

  /// The number times PRECISION.
  int64_t value = 0;

  constexpr ReliableFloat() = default;
  constexpr ReliableFloat(int32_t number) : value(number * PRECISION) {}
  /// Truncates toward zero. What does not fit gives the most negative value.
  ReliableFloat(float number);
  ReliableFloat(double number);
  explicit ReliableFloat(std::string_view source) : ReliableFloat(Parse(source)) {}

  /// `magnitude` counts the zeros between the point and the digits of `fractional`:
  /// (1, 5, 1, true) is 1.05. Decimals past the fourth are dropped.
  ReliableFloat(int32_t integral, int16_t fractional, int32_t magnitude,
                std::optional<bool> positive);

  static constexpr ReliableFloat FromRaw(int64_t raw) {
    ReliableFloat number;
    number.value = raw;
    return number;
  }

  /// Reads "1.5" and "1,5", ignoring spaces and decimals past the fourth. Empty text is zero;
  /// malformed text throws FormatError.
  static ReliableFloat Parse(std::string_view source);
  static std::optional<ReliableFloat> TryParse(std::string_view source);
  /// Zero for malformed text; an editor build throws instead.
  static ReliableFloat SafeParse(std::string_view source);
  /// Logs what SafeParse makes of the text.
  static void TestParse(std::string_view source);

  static float Lerp(ReliableFloat a, ReliableFloat b, ReliableFloat t);
  /// Truncates to two decimals.
  static float RoundToHalfPrecision(float number);

  float ResultFloat() const;
  /// Toward zero.
  int32_t ResultInt() const { return static_cast<int32_t>(value / PRECISION); }
  /// Toward zero too, also for negative numbers.
  int32_t ResultIntFloor() const { return ResultInt(); }
  int32_t ResultIntCeil() const;
  /// Away from zero.
  int32_t ResultIntEdge() const;
  /// To the nearest integer, halves away from zero.
  int32_t ResultIntRound() const;
  ReliableFloat Round() const { return ResultIntRound(); }

  explicit operator float() const { return ResultFloat(); }
  explicit operator int32_t() const { return ResultInt(); }

  /// Without trailing zeros: "1.05", "-0.5", "3".
  std::string ToString(bool plusForPositive = false) const;

  friend ReliableFloat operator+(ReliableFloat a, ReliableFloat b);
  friend ReliableFloat operator-(ReliableFloat a, ReliableFloat b);
  friend ReliableFloat operator*(ReliableFloat a, ReliableFloat b);
  friend ReliableFloat operator/(ReliableFloat a, ReliableFloat b);
  friend auto operator<=>(ReliableFloat a, ReliableFloat b) = default;

  ReliableFloat operator-() const { return zero - *this; }
  ReliableFloat& operator+=(ReliableFloat other) { return *this = *this + other; }
  ReliableFloat& operator-=(ReliableFloat other) { return *this = *this - other; }
  ReliableFloat& operator*=(ReliableFloat other) { return *this = *this * other; }
  ReliableFloat& operator/=(ReliableFloat other) { return *this = *this / other; }
  ReliableFloat& operator++() { return *this += one; }
  ReliableFloat& operator--() { return *this -= one; }
};

inline constexpr ReliableFloat ReliableFloat::NaN{};
inline constexpr ReliableFloat ReliableFloat::one{1};
inline constexpr ReliableFloat ReliableFloat::zero{};
inline constexpr ReliableFloat ReliableFloat::half = FromRaw(PRECISION / 2);
inline constexpr ReliableFloat ReliableFloat::hundred{100};
inline constexpr ReliableFloat ReliableFloat::thousand{1000};

}  // namespace zavudu
