#pragma once

#include <cstdint>

/// The subset of AMF3 that content files use: scalars, arrays that are either dense or associative,
/// and anonymous dynamic objects.
namespace zavudu::Amf {

/// Whole numbers beyond these are written as doubles.
inline constexpr int32_t MaxInt = (1 << 28) - 1;
inline constexpr int32_t MinInt = -(1 << 28);

/// The marker in front of every value. Those not named here are refused.
enum class AMF3ValueType : uint8_t {
  Undefined = 0,
  Null = 1,
  False = 2,
  True = 3,
  Integer = 4,
  Double = 5,
  String = 6,
  Array = 9,
  Object = 10,
};

/// The header of the empty string, which also closes a run of members.
inline constexpr uint32_t kEmptyString = 0x01;
/// The headers of the first object, whose empty class name follows, and of all later ones.
inline constexpr uint32_t kDynamicTraits = 0x0B;
inline constexpr uint32_t kFirstTraits = 0x01;

/// Whether a U29 header points back into a reference table rather than introducing a value.
inline constexpr bool IsReference(uint32_t header) { return (header & 1) == 0; }

}  // namespace zavudu::Amf
