#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/console.h"

namespace engine {

/// The running components of one kind, in the order in which they were enabled. A component adds
/// itself in `OnEnable` and removes itself in `OnDisable`, also in the middle of a walk.
template <class T>
class RunningList {
 public:
  void Add(T& component) { items_.push_back(&component); }
  void Remove(T& component) {
    const auto at = std::ranges::find(items_, &component);
    if (at == items_.end()) return;
    *at = nullptr;
    hasGaps_ = true;
  }

  /// Also visits those added on the way. An exception from `visit` is logged and the walk goes on.
  template <class Visit>
  void ForEach(Visit&& visit) {
    if (walks_++ == 0 && std::exchange(hasGaps_, false)) std::erase(items_, nullptr);
    for (size_t i = 0; i < items_.size(); ++i) {
      if (T* item = items_[i]) Guarded([&] { visit(*item); });
    }
    --walks_;
  }

 private:
  std::vector<T*> items_;
  int walks_ = 0;
  bool hasGaps_ = false;
};

}  // namespace engine
