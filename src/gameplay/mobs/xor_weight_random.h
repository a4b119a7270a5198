#pragma once

#include <cstdint>
#include <vector>

namespace zavudu {

class XorRandom;

/// A weighted pick on a seeded generator, so that the same seed picks the same index.
class XorWeightRandom {
 public:
  /// `random` must outlive this.
  XorWeightRandom(XorRandom& random, int32_t capacity);

  void AddWeight(int32_t weight);
  /// The first index whose running sum of weights exceeds a draw below the total; 0 when none does.
  /// Needs a total weight above 0.
  int32_t GetRandomIndex();
  template <class T>
  const T& GetRandomValue(const std::vector<T>& values) {
    return values.at(static_cast<size_t>(GetRandomIndex()));
  }

  int32_t TotalWeight() const { return totalWeight_; }

 private:
  XorRandom& xorRandom_;
  std::vector<int32_t> weights_;
  int32_t totalWeight_ = 0;
};

}  // namespace zavudu
