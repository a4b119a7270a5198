#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "foundation/collections/list_utils.h"
#include "foundation/collections/random_lists.h"

namespace zavudu {

/// Hands out its elements in shuffled passes, each element `variationsRange` times in a pass.
template <class T>
class RandomBagList {
 public:
  /// Throws std::invalid_argument without elements.
  explicit RandomBagList(std::vector<T> elements, int32_t variationsRange = 1)
      : initialList_(std::move(elements)), variationsRange_(std::max(1, variationsRange)) {
    if (initialList_.empty()) {
      throw std::invalid_argument("Failed to create random bag from empty collection");
    }
    Reset();
  }

  /// Starts a new pass.
  void Reset() {
    bag_.clear();
    for (int32_t i = 0; i < variationsRange_; ++i) AddRange(bag_, initialList_);
    Shuffle(bag_);
  }

  T Pop() {
    if (bag_.empty()) Reset();
    T element = std::move(bag_.front());
    bag_.erase(bag_.begin());
    return element;
  }

 private:
  std::vector<T> initialList_;
  std::vector<T> bag_;
  int32_t variationsRange_;
};

}  // namespace zavudu
