#pragma once

#include <bit>
#include <cstdint>
#include <optional>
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

namespace detail {

std::vector<uint32_t> DeclaredBits(std::string_view names);
std::optional<uint32_t> TryParseBits(std::string_view names, std::string_view source);
uint32_t ParseBits(std::string_view names, std::string_view source);

}  // namespace detail

// The rest is for enumerations with an `EnumNames` function; see engine/data/enum_names.h.

/// Every declared value, ascending.
template <class T>
std::vector<T> GetFlags() {
  std::vector<T> flags;
  for (const uint32_t bits : detail::DeclaredBits(EnumNames(T{}))) flags.push_back(T(bits));
  return flags;
}

/// The declared single-bit values that are set in `filter`.
template <class T>
std::vector<T> GetFlagValuesIn(T filter) {
  std::vector<T> flags = GetFlags<T>();
  std::erase_if(flags, [&](T flag) { return !IsPowerOfTwo(flag) || !Contains(filter, flag); });
  return flags;
}

template <class T>
std::vector<T> GetFlagValues() {
  return GetFlagValuesIn(static_cast<T>(~0u));
}

/// Reads a number, a name (case matters), or several names joined by ",".
template <class T>
std::optional<T> TryParse(std::string_view source) {
  const auto bits = detail::TryParseBits(EnumNames(T{}), source);
  return bits ? std::optional(static_cast<T>(*bits)) : std::nullopt;
}

/// Throws FormatError where TryParse answers nothing.
template <class T>
T Parse(std::string_view source) {
  return static_cast<T>(detail::ParseBits(EnumNames(T{}), source));
}

}  // namespace zavudu::EnumUtils
