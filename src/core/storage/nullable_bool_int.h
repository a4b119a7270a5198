#pragma once

#include <cstdint>
#include <optional>

/// A flag with a third state, stored as an integer.
namespace zavudu::NullableBoolInt {

inline constexpr int32_t IsNull = 0;
inline constexpr int32_t True = 1;
inline constexpr int32_t False = 2;

/// Nothing for any value but `True` and `False`.
constexpr std::optional<bool> Convert(int32_t value) {
  if (value != True && value != False) return std::nullopt;
  return value == True;
}

}  // namespace zavudu::NullableBoolInt
