#pragma once

#include <cstdint>
#include <vector>

#include "foundation/collections/pointee.h"
#include "foundation/collections/random_lists.h"

namespace zavudu {

/// An item that counts how often it has been picked. Pickers that share it share the count.
struct IRandomUseItem {
  int32_t RandomUseCount = 0;
};

/// Picks at random, but no item more than `maxRandomPlaysCount` times until all have had their
/// turn. T is an IRandomUseItem or a pointer to one.
template <class T>
class NoRepeatRandom {
 public:
  explicit NoRepeatRandom(int32_t maxRandomPlaysCount = 2)
      : maxRandomPlaysCount(maxRandomPlaysCount) {}

  int32_t maxRandomPlaysCount;

  /// The items keep their counts.
  void Set(std::vector<T> items) { items_ = std::move(items); }
  int32_t Length() const { return static_cast<int32_t>(items_.size()); }
  T& GetItem(int32_t index) { return items_.at(index); }

  /// In `queueMode` the items come in order. Throws std::out_of_range without items.
  T& GetRandomItem(bool queueMode = false) {
    std::vector<T*> candidates;
    for (T& item : items_) {
      if (Pointee(item).RandomUseCount < maxRandomPlaysCount) candidates.push_back(&item);
    }
    if (candidates.empty()) {
      Reset();
      for (T& item : items_) candidates.push_back(&item);
    }
    T& item = *(queueMode || candidates.size() < 2 ? candidates.at(0) : GetRandomValue(candidates));
    ++Pointee(item).RandomUseCount;
    return item;
  }

  void Reset() {
    for (T& item : items_) Pointee(item).RandomUseCount = 0;
  }

 private:
  std::vector<T> items_;
};

}  // namespace zavudu
