#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <vector>

// Range-safe access and removal while walking, for std::vector and its like.

namespace zavudu {

/// The item, or null when the index is outside the list. With `loop`, indexes past the end wrap.
template <class List>
auto* TryGet(List& list, int64_t index, bool loop = false) {
  if (loop && !list.empty()) index %= std::ssize(list);
  return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}

template <class List, class T = typename List::value_type>
T GetSafe(const List& list, int64_t index, std::type_identity_t<T> defaultValue = {}) {
  const T* item = TryGet(list, index);
  return item ? *item : defaultValue;
}

/// The item nearest to the index; the default only for an empty list.
template <class List, class T = typename List::value_type>
T GetClamped(const List& list, int64_t index, std::type_identity_t<T> defaultValue = {}) {
  if (list.empty()) return defaultValue;
  return list[std::clamp<int64_t>(index, 0, std::ssize(list) - 1)];
}

/// The empty value for an empty list.
template <class List>
auto First(const List& list) {
  return GetSafe(list, 0);
}

/// One step on or back, stopping at the ends.
template <class List>
int32_t GetNeigbourIndex(const List& list, int32_t index, bool next) {
  return next ? std::min(index + 1, static_cast<int32_t>(list.size()) - 1) : std::max(index - 1, 0);
}

// Move `index` to its neighbour and answer that item; an empty list throws std::out_of_range.
template <class List>
auto& GetNext(List& list, int32_t& index) {
  return list.at(index = GetNeigbourIndex(list, index, true));
}
template <class List>
auto& GetPrevious(List& list, int32_t& index) {
  return list.at(index = GetNeigbourIndex(list, index, false));
}

/// The first among equally near numbers; 0 for an empty list.
template <class T>
T FindNearest(const std::vector<T>& numbers, T target) {
  if (numbers.empty()) return 0;
  const auto distance = [&](T number) { return std::abs(static_cast<double>(number) - target); };
  return *std::ranges::min_element(numbers, {}, distance);
}

/// -1 when no item is equal.
template <class List, class T>
int32_t IndexOf(const List& list, const T& item) {
  const auto found = std::find(list.begin(), list.end(), item);
  return found == list.end() ? -1 : static_cast<int32_t>(found - list.begin());
}

/// False when no item is equal.
template <class List, class T>
bool RemoveFirst(List& list, const T& item) {
  const int32_t index = IndexOf(list, item);
  if (index >= 0) list.erase(list.begin() + index);
  return index >= 0;
}

template <class List, class Items>
void AddRange(List& list, const Items& items) {
  list.insert(list.end(), items.begin(), items.end());
}

/// Asks from the last item to the first. The predicate may append to the list, if it does not
/// touch its argument afterwards; what it appends is not asked about.
template <class List, class Predicate>
void IterateAndRemove(List& list, Predicate checkIfRemove) {
  for (size_t i = list.size(); i-- > 0;) {
    if (i < list.size() && checkIfRemove(list[i]) && i < list.size()) list.erase(list.begin() + i);
  }
}

/// Asks in list order, also about what the predicate appends.
template <class List, class Predicate>
void IterateAndRemoveSorted(List& list, Predicate checkIfRemove) {
  for (size_t i = 0; i < list.size();) {
    if (checkIfRemove(list[i]) && i < list.size()) {
      list.erase(list.begin() + i);
    } else {
      ++i;
    }
  }
}

/// Asks about every value of an OrderedMap or a standard map before it removes any.
template <class Map, class Predicate>
void IterateAndRemoveByValue(Map& map, Predicate checkIfRemove) {
  std::vector<std::remove_const_t<typename Map::value_type::first_type>> keys;
  for (auto& [key, value] : map) {
    if (checkIfRemove(value)) keys.push_back(key);
  }
  for (const auto& key : keys) {
    if constexpr (requires { map.Remove(key); }) {
      map.Remove(key);
    } else {
      map.erase(key);
    }
  }
}

/// The last chunk holds the rest. Throws std::invalid_argument for a size of 0.
template <class T>
std::vector<std::vector<T>> SplitIntoChunks(const std::vector<T>& list, size_t chunkSize) {
  if (chunkSize == 0) throw std::invalid_argument("A chunk must hold at least one item");
  std::vector<std::vector<T>> chunks;
  for (const T& item : list) {
    if (chunks.empty() || chunks.back().size() == chunkSize) chunks.emplace_back();
    chunks.back().push_back(item);
  }
  return chunks;
}

}  // namespace zavudu
