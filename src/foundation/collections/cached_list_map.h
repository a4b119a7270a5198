#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/collections/layered_map.h"
#include "foundation/collections/list_utils.h"

namespace zavudu {

/// A list of values for each pair of keys. Lists handed out are the live ones.
template <class TKey1, class TKey2, class TValue>
class CachedListMap : public LayeredMap<TKey1, OrderedMap<TKey2, std::vector<TValue>>> {
 public:
  using List = std::vector<TValue>;

  /// Makes the list when it is missing.
  List& Get(const TKey1& key1, const TKey2& key2) { return this->map_[key1][key2]; }

  /// Null on a miss.
  List* TryGetValue(const TKey1& key1, const TKey2& key2) { return this->FindEntry(key1, key2); }

  /// Repeated entries all stay.
  void Add(const TKey1& key1, const TKey2& key2, TValue entry) {
    Get(key1, key2).push_back(std::move(entry));
  }

  /// True also for an empty list.
  bool ContainsList(const TKey1& key1, const TKey2& key2) { return TryGetValue(key1, key2); }

  bool Contains(const TKey1& key1, const TKey2& key2, const TValue& value) {
    const List* list = TryGetValue(key1, key2);
    return list && IndexOf(*list, value) >= 0;
  }

  /// Removes the whole list; throws std::out_of_range when `key1` has no layer.
  void Remove(const TKey1& key1, const TKey2& key2) {
    this->map_.At(key1).Remove(key2);
    this->DropIfEmpty(key1);
  }

  /// Removes the first equal entry, if any, and then the list if it is empty.
  void TryRemove(const TKey1& key1, const TKey2& key2, const TValue& value) {
    List& list = Get(key1, key2);
    RemoveFirst(list, value);
    if (list.empty()) Remove(key1, key2);
  }

  /// Every list, the empty ones too.
  std::vector<List*> GetLists() {
    std::vector<List*> lists;
    for (auto& [key1, layer] : this->map_) {
      for (auto& [key2, list] : layer) lists.push_back(&list);
    }
    return lists;
  }

  List Values() {
    List values;
    for (const List* list : GetLists()) AddRange(values, *list);
    return values;
  }

  /// Walks each list from its end. Lists that become empty stay.
  template <class Predicate>
  void IterateAndRemove(Predicate checkIfRemove) {
    for (List* list : GetLists()) zavudu::IterateAndRemove(*list, checkIfRemove);
  }
};

template <class TValue>
using CachedIntListMap = CachedListMap<int32_t, int32_t, TValue>;
template <class TValue>
using CachedStringListMap = CachedListMap<int32_t, std::string, TValue>;

}  // namespace zavudu
