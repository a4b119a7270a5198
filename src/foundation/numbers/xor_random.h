#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "foundation/numbers/int_range.h"
#include "foundation/numbers/reliable_float.h"

namespace zavudu {

/// The generator for draws that must repeat: one seed gives one sequence on every device. Saved
/// games hold seeds, so neither the step nor the number of steps that a draw takes may change.
class XorRandom {
 public:
  /// Seed 0 draws as seed 1.
  explicit XorRandom(int32_t seed) : initialSeed(seed), seed_(seed == 0 ? 1 : seed) {}

  int32_t initialSeed;
  /// While set, a draw repeats the last value.
  bool locked = false;

  /// The state, which is also the last value drawn.
  int32_t Currnet() const { return seed_; }

  /// Zero or more.
  int32_t Next();

  /// A fraction in [0, 1].
  ReliableFloat Scale();

  // Equal bounds are answered without a step.
  ReliableFloat FloatRange(ReliableFloat min, ReliableFloat max);
  /// In [min, max).
  int32_t Range(int32_t min, int32_t max);
  /// In [0, max); a zero max gives Next().
  int32_t Range(int32_t max);
  /// Both ends included.
  int32_t Range(IntRange range);

  /// 0, without a step, for an empty list.
  template <class List>
  int32_t RandomIndex(const List& list) {
    return Range(0, static_cast<int32_t>(list.size()));
  }

  /// Throws std::out_of_range for an empty list.
  template <class List>
  const auto& RandomValue(const List& list) {
    return list.at(RandomIndex(list));
  }

  template <class List>
  void ShuffleList(List& list) {
    for (auto count = static_cast<int32_t>(list.size()); count > 1; --count) {
      std::swap(list[Range(count)], list[count - 1]);
    }
  }

  // Unlike construction, both keep a zero seed, which then draws only zeros.
  void Reset() { Reset(initialSeed); }
  void Reset(int32_t seed);

  std::string ToString() const;

 private:
  int32_t seed_;
  int32_t steps_ = 0;
};

}  // namespace zavudu
