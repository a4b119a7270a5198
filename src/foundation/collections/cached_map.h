#pragma once

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "foundation/collections/layered_map.h"
#include "foundation/collections/list_utils.h"
#include "foundation/numbers/int_range.h"

namespace zavudu {

/// Maps with several keys. In each, `Remove` throws std::out_of_range when a key that selects a
/// layer is absent, and `TryRemove` is the form for entries that may be missing.
template <class... Types>
class CachedMap;

/// A set of second keys for each first key.
template <class TKey1, class TKey2>
class CachedMap<TKey1, TKey2> : public LayeredMap<TKey1, std::unordered_set<TKey2>> {
 public:
  using CachedMap::LayeredMap::Contains;

  void Add(const TKey1& key1, const TKey2& key2) { this->map_[key1].insert(key2); }

  bool Contains(const TKey1& key1, const TKey2& key2) const {
    const auto* layer = this->TryGetLayer(key1);
    return layer && layer->contains(key2);
  }

  void Remove(const TKey1& key1, const TKey2& key2) {
    this->map_.At(key1).erase(key2);
    this->DropIfEmpty(key1);
  }

  void TryRemove(const TKey1& key1, const TKey2& key2) {
    if (Contains(key1, key2)) Remove(key1, key2);
  }
};

/// A value for each pair of keys.
template <class TKey1, class TKey2, class TValue>
class CachedMap<TKey1, TKey2, TValue> : public LayeredMap<TKey1, OrderedMap<TKey2, TValue>> {
 public:
  using CachedMap::LayeredMap::Contains;

  /// Throws std::invalid_argument when the keys are taken.
  void Add(const TKey1& key1, const TKey2& key2, TValue value) {
    this->map_[key1].Add(key2, std::move(value));
  }

  TValue& Set(const TKey1& key1, const TKey2& key2, TValue value) {
    return this->map_[key1].Set(key2, std::move(value));
  }

  /// A miss answers the default value and leaves a layer for `key1`.
  TValue Get(const TKey1& key1, const TKey2& key2) {
    const TValue* value = this->map_[key1].Find(key2);
    return value ? *value : TValue{};
  }

  /// Null on a miss.
  TValue* TryGetValue(const TKey1& key1, const TKey2& key2) { return this->FindEntry(key1, key2); }

  template <class Activator>
  TValue& GetOrSet(const TKey1& key1, const TKey2& key2, Activator activator) {
    TValue* value = TryGetValue(key1, key2);
    return value ? *value : Set(key1, key2, activator());
  }

  /// For owning pointers as values: a miss stores a new T.
  template <class T>
  TValue& GetOrSetAlloc(const TKey1& key1, const TKey2& key2) {
    return GetOrSet(key1, key2, [] { return std::make_unique<T>(); });
  }

  bool Contains(const TKey1& key1, const TKey2& key2) const {
    const auto* layer = this->TryGetLayer(key1);
    return layer && layer->Contains(key2);
  }

  void Remove(const TKey1& key1, const TKey2& key2) {
    this->map_.At(key1).Remove(key2);
    this->DropIfEmpty(key1);
  }

  void TryRemove(const TKey1& key1, const TKey2& key2) {
    if (Contains(key1, key2)) Remove(key1, key2);
  }

  /// Calls `action(key1, key2, value)` for each entry.
  template <class Action>
  void Iterate(Action action) {
    for (auto& [key1, layer] : this->map_) {
      for (auto& [key2, value] : layer) action(key1, key2, value);
    }
  }

  std::vector<TValue> Values() {
    std::vector<TValue> values;
    Iterate([&](const TKey1&, const TKey2&, const TValue& value) { values.push_back(value); });
    return values;
  }

  /// Also drops every layer that is empty afterwards.
  template <class Predicate>
  void IterateAndRemoveByValue(Predicate removePredicate) {
    zavudu::IterateAndRemoveByValue(this->map_, [&](auto& layer) {
      zavudu::IterateAndRemoveByValue(layer, removePredicate);
      return layer.empty();
    });
  }
};

/// A value for each three keys; the operations are those of the two-key map.
template <class TKey1, class TKey2, class TKey3, class TValue>
class CachedMap<TKey1, TKey2, TKey3, TValue>
    : public LayeredMap<TKey1, CachedMap<TKey2, TKey3, TValue>> {
 public:
  bool IsEmptry() const { return this->map_.empty(); }

  void Add(const TKey1& key1, const TKey2& key2, const TKey3& key3, TValue value) {
    this->map_[key1].Add(key2, key3, std::move(value));
  }

  TValue& Set(const TKey1& key1, const TKey2& key2, const TKey3& key3, TValue value) {
    return this->map_[key1].Set(key2, key3, std::move(value));
  }

  TValue Get(const TKey1& key1, const TKey2& key2, const TKey3& key3) {
    const TValue* value = this->map_[key1].TryGetValue(key2, key3);
    return value ? *value : TValue{};
  }

  TValue* TryGetValue(const TKey1& key1, const TKey2& key2, const TKey3& key3) {
    auto* layer = this->TryGetLayer(key1);
    return layer ? layer->TryGetValue(key2, key3) : nullptr;
  }

  template <class Activator>
  TValue& GetOrSet(const TKey1& key1, const TKey2& key2, const TKey3& key3, Activator activator) {
    return this->map_[key1].GetOrSet(key2, key3, activator);
  }

  template <class T>
  TValue& GetOrSetAlloc(const TKey1& key1, const TKey2& key2, const TKey3& key3) {
    return this->map_[key1].template GetOrSetAlloc<T>(key2, key3);
  }

  bool Contains(const TKey1& key1, const TKey2& key2, const TKey3& key3) const {
    const auto* layer = this->TryGetLayer(key1);
    return layer && layer->Contains(key2, key3);
  }

  void Remove(const TKey1& key1, const TKey2& key2, const TKey3& key3) {
    auto& layer = this->map_.At(key1);
    layer.Remove(key2, key3);
    if (layer.GetTotalCount() == 0) this->map_.Remove(key1);
  }

  void TryRemove(const TKey1& key1, const TKey2& key2, const TKey3& key3) {
    if (Contains(key1, key2, key3)) Remove(key1, key2, key3);
  }

  std::vector<TValue> Values() {
    std::vector<TValue> values;
    for (auto& [key1, layer] : this->map_) AddRange(values, layer.Values());
    return values;
  }
};

template <class TValue>
using CachedIntMap = CachedMap<int32_t, int32_t, TValue>;
template <class TValue>
using CachedStringMap = CachedMap<int32_t, std::string, TValue>;
template <class TValue>
using CachedIntIntRangeMap = CachedMap<int32_t, IntRange, TValue>;

}  // namespace zavudu
