#pragma once

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zavudu {

/// A hash map that iterates in insertion order; overwriting a key keeps its place.
///
/// A reference to a value stays valid until its own key is removed. A loop over the map survives
/// changes made inside it: it reaches entries added meanwhile, and a removal may make it skip one.
template <class Key, class Value>
class OrderedMap {
 public:
  using value_type = std::pair<const Key, Value>;

  template <class Entry>
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = OrderedMap::value_type;
    using difference_type = std::ptrdiff_t;
    using pointer = Entry*;
    using reference = Entry&;

    Iterator() = default;
    Iterator(const OrderedMap* map, size_t index) : map_(map), index_(index) {}

    Entry& operator*() const { return *map_->order_[index_]; }
    Entry* operator->() const { return map_->order_[index_]; }
    Iterator& operator++() {
      ++index_;
      return *this;
    }
    Iterator operator++(int) { return {map_, index_++}; }
    bool operator==(const Iterator& other) const {
      return index_ == other.index_ || (AtEnd() && other.AtEnd());
    }

   private:
    bool AtEnd() const { return !map_ || index_ >= map_->order_.size(); }

    const OrderedMap* map_ = nullptr;
    size_t index_ = 0;
  };
  using iterator = Iterator<value_type>;
  using const_iterator = Iterator<const value_type>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) Set(key, value);
  }
  OrderedMap(const OrderedMap& other) {
    for (const auto& [key, value] : other) Set(key, value);
  }
  OrderedMap(OrderedMap&&) noexcept = default;
  OrderedMap& operator=(const OrderedMap& other) { return *this = OrderedMap(other); }
  OrderedMap& operator=(OrderedMap&&) noexcept = default;

  iterator begin() { return {this, 0}; }
  iterator end() { return {this, kEnd}; }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, kEnd}; }
  size_t size() const { return order_.size(); }
  bool empty() const { return order_.empty(); }

  bool Contains(const Key& key) const { return entries_.contains(key); }

  /// The key's value, or null.
  Value* Find(const Key& key) {
    auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : &found->second;
  }
  const Value* Find(const Key& key) const { return const_cast<OrderedMap*>(this)->Find(key); }

  /// The key's value; throws `std::out_of_range` on a miss.
  Value& At(const Key& key) { return entries_.at(key); }
  const Value& At(const Key& key) const { return entries_.at(key); }

  /// The key's value, appended with its default on a miss.
  Value& operator[](const Key& key) { return Keep(entries_.try_emplace(key)); }

  /// Appends the entry or overwrites the key's value in place.
  Value& Set(const Key& key, Value value) {
    return Keep(entries_.insert_or_assign(key, std::move(value)));
  }

  /// Appends the entry; false, with nothing changed, when the key is taken.
  bool TryAdd(const Key& key, Value value) {
    auto result = entries_.try_emplace(key, std::move(value));
    Keep(result);
    return result.second;
  }

  /// Appends the entry; throws `std::invalid_argument` when the key is taken.
  void Add(const Key& key, Value value) {
    if (!TryAdd(key, std::move(value)))
      throw std::invalid_argument("The key is already in the map");
  }

  /// False when the key was absent. Takes time in proportion to the size.
  bool Remove(const Key& key) {
    auto node = entries_.find(key);
    if (node == entries_.end()) return false;
    std::erase(order_, &*node);
    entries_.extract(node);  // The value dies only once the map is whole again.
    return true;
  }

  void Clear() {
    order_.clear();
    std::exchange(entries_, {});
  }

  /// Copies, in order, for loops that remove entries.
  std::vector<Key> Keys() const {
    std::vector<Key> keys;
    for (const value_type* entry : order_) keys.push_back(entry->first);
    return keys;
  }
  std::vector<Value> Values() const {
    std::vector<Value> values;
    for (const value_type* entry : order_) values.push_back(entry->second);
    return values;
  }

  /// Order does not count.
  bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

 private:
  static constexpr size_t kEnd = static_cast<size_t>(-1);

  Value& Keep(const auto& insertion) {
    if (insertion.second) order_.push_back(&*insertion.first);
    return insertion.first->second;
  }

  std::unordered_map<Key, Value> entries_;
  std::vector<value_type*> order_;
};

}  // namespace zavudu
