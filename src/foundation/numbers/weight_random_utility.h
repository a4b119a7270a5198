#pragma once

#include <cstdint>

#include "foundation/collections/pointee.h"
#include "foundation/numbers/reliable_float.h"

namespace zavudu {

/// An item with a pick weight.
class IReliableWeightable {
 public:
  virtual ReliableFloat WeightValue() const = 0;

 protected:
  ~IReliableWeightable() = default;
};

/// Picks by weight. A list holds items with a WeightValue(), or pointers to such items.
namespace WeightRandomUtility {

/// The position that the fraction `lerp` (0 to 1) falls on, or -1 for an empty list. Items without
/// a positive weight are passed over, unless none has one: then all are equally likely.
template <class List>
int32_t GetRandomIndex(const List& list, ReliableFloat lerp) {
  const auto count = static_cast<int32_t>(list.size());
  if (count <= 1) return count - 1;
  const auto weightAt = [&](int32_t i) -> ReliableFloat { return Pointee(list[i]).WeightValue(); };

  ReliableFloat total;
  int32_t lastPositive = -1;
  for (int32_t i = 0; i < count; ++i) {
    if (weightAt(i) <= 0) continue;
    total += weightAt(i);
    lastPositive = i;
  }
  if (lastPositive < 0) return lerp == 1 ? count - 1 : (lerp * count).ResultIntFloor();

  const ReliableFloat threshold = lerp * total;
  ReliableFloat sum;
  for (int32_t i = 0; i < lastPositive; ++i) {
    if (weightAt(i) > 0 && (sum += weightAt(i)) > threshold) return i;
  }
  return lastPositive;
}

/// The item at GetRandomIndex; an empty value for an empty list.
template <class List>
typename List::value_type GetRandom(const List& list, ReliableFloat lerp) {
  const int32_t index = GetRandomIndex(list, lerp);
  return index == -1 ? typename List::value_type{} : list.at(index);
}

}  // namespace WeightRandomUtility
}  // namespace zavudu
