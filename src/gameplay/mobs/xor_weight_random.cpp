/*
 * Collects weights with their total and turns one draw into an index by walking the running sums.
 */
#include "gameplay/mobs/xor_weight_random.h"

#include <stdexcept>

#include "foundation/numbers/xor_random.h"

namespace zavudu {

XorWeightRandom::XorWeightRandom(XorRandom& random, int32_t capacity) : xorRandom_(random) {
  // A negative capacity counts as 0; cast to size_t unchanged it would ask for a huge block.
  weights_.reserve(static_cast<size_t>(std::max(capacity, 0)));
}

void XorWeightRandom::AddWeight(int32_t weight) {
  weights_.push_back(weight);
  totalWeight_ += weight;
}

int32_t XorWeightRandom::GetRandomIndex() {
  if (totalWeight_ <= 0) throw std::logic_error("A weighted pick needs a total weight above 0");
  const int32_t drawn = xorRandom_.Next() % totalWeight_;
  int32_t sum = 0;
  // Weights 2, 3 and 5 with a draw of 4: the sums run 2, 5, and 5 > 4 picks index 1.
  for (size_t i = 0; i < weights_.size(); ++i) {
    sum += weights_[i];
    if (sum > drawn) return static_cast<int32_t>(i);
  }
  return 0;
}

}  // namespace zavudu
