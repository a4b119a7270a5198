#pragma once

#include <bit>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

/// Flag sets: enumerations, or plain integers, whose bits are combined in 32 bits.
namespace zavudu::EnumUtils {

template <class T>
constexpr uint32_t Bits(T value) {
  return static_cast<uint32_t>(value);
}

/// Whether every bit of `value` is set in `filter`; zero is in every filter.
template <class Filter, class Value>
constexpr bool Contains(Filter filter, Value value) {
  return (Bits(value) & ~Bits(filter)) == 0;
}

template <class T, class Mask>
constexpr void SetByMask(T& data, Mask mask, bool value) {
  data = static_cast<T>(value ? Bits(data) | Bits(mask) : Bits(data) & ~Bits(mask));
}

/// Only the low five bits of `index` count.
template <class T>
constexpr void SetByIndex(T& data, int32_t index, bool value) {
  SetByMask(data, 1u << (index & 31), value);
}

template <class T>
constexpr bool IsPowerOfTwo(T value) {
  return std::has_single_bit(Bits(value));
}

/// The position of the highest set bit; -1 for zero.
template <class T>
constexpr int32_t WhatPowerOfTwo(T value) {
  return static_cast<int32_t>(std::bit_width(Bits(value))) - 1;
}

/// One declared value of an enumeration. An enumeration that is listed or parsed has a table of
/// these beside it, in ascending order.
struct Named {
  template <class T>
  constexpr Named(std::string_view name, T value) : name(name), bits(Bits(value)) {}

  std::string_view name;
  uint32_t bits;
};
using Names = std::span<const Named>;

/// The declared single-bit values that are set in `filter`.
template <class T>
std::vector<T> GetFlagValuesIn(Names names, T filter) {
  std::vector<T> flags;
  for (const Named& named : names) {
    if (IsPowerOfTwo(named.bits) && Contains(filter, named.bits)) {
      flags.push_back(static_cast<T>(named.bits));
    }
  }
  return flags;
}

template <class T>
std::vector<T> GetFlagValues(Names names) {
  return GetFlagValuesIn(names, static_cast<T>(~0u));
}

/// The untyped forms of TryParse and Parse.
std::optional<uint32_t> TryParseBits(Names names, std::string_view source);
uint32_t ParseBits(Names names, std::string_view source);

/// Reads a number, a name (case matters), or several names joined by ",".
template <class T>
std::optional<T> TryParse(Names names, std::string_view source) {
  const auto bits = TryParseBits(names, source);
  return bits ? std::optional(static_cast<T>(*bits)) : std::nullopt;
}

/// Throws FormatError where TryParse answers nothing.
template <class T>
T Parse(Names names, std::string_view source) {
  return static_cast<T>(ParseBits(names, source));
}

}  // namespace zavudu::EnumUtils
