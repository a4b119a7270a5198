#pragma once

#include <stdexcept>
#include <vector>

namespace zavudu {

/// The most recent items, oldest first.
template <class T>
class TraceList {
 public:
  /// Throws std::invalid_argument for a size of 0.
  explicit TraceList(size_t maxSize) : maxSize_(maxSize) {
    if (maxSize == 0) throw std::invalid_argument("A trace list must hold at least one item");
  }

  size_t MaxSize() const { return maxSize_; }
  size_t Count() const { return items_.size(); }
  const T& operator[](size_t index) const { return items_.at(index); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  /// A full list drops its oldest item.
  void Add(T item) {
    if (items_.size() == maxSize_) items_.erase(items_.begin());
    items_.push_back(std::move(item));
  }

  void Clear() { items_.clear(); }

 private:
  size_t maxSize_;
  std::vector<T> items_;
};

}  // namespace zavudu
