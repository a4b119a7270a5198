#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace zavudu {

/// A range of integers that includes both ends. Nothing checks that min <= max.
struct IntRange {
  int32_t max = 0;
  int32_t min = 0;

  constexpr IntRange() = default;
  constexpr IntRange(int32_t min, int32_t max) : max(max), min(min) {}
  constexpr explicit IntRange(int32_t value) : max(value), min(value) {}

  int32_t Start() const { return min; }
  int32_t End() const { return max; }
  bool MinMaxEqual() const { return min == max; }
  bool Plain() const { return MinMaxEqual(); }
  bool IsZero() const { return min == 0 && max == 0; }

  bool Contains(int32_t value, bool inclusiveMax = true) const;

  /// Leaves out both ends, or only the one named; `onlyMin` wins when both are set.
  bool ContainsExclusive(int32_t value, bool onlyMin = false, bool onlyMax = false) const;

  /// Whether `now` is at least margins.min after the start and margins.max before the end. A zero
  /// margin switches its side's test off.
  bool Contains(int32_t now, IntRange margins) const;

  /// Grows to hold the other range too.
  void Encapsulate(int32_t newMin, int32_t newMax);
  void Encapsulate(std::optional<IntRange> range);

  int32_t GetHashCode() const;

  /// "1 - 4"
  std::string ToString() const;

  /// As an item count: "x1-4", "x3", and nothing for zero.
  std::string ToOptimalString() const;

  bool operator==(const IntRange&) const = default;
  IntRange operator+(IntRange other) const { return {min + other.min, max + other.max}; }
  IntRange operator-(IntRange other) const { return {min - other.min, max - other.max}; }
  IntRange& operator++() { return *this = *this + IntRange(1); }
};

}  // namespace zavudu

template <>
struct std::hash<zavudu::IntRange> {
  size_t operator()(zavudu::IntRange range) const { return range.GetHashCode(); }
};
