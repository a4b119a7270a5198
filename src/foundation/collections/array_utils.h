#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "core/events/safe_invoke.h"
#include "foundation/collections/list_utils.h"

// Copying, converting and walking lists and maps as a whole.

namespace zavudu {

/// A new list with `item` after the items of `list`.
template <class T>
std::vector<T> AddTo(std::vector<T> list, T item) {
  list.push_back(std::move(item));
  return list;
}

/// A new list of the items of `first`, then those of `second`.
template <class T>
std::vector<T> AddTo(std::vector<T> first, const std::vector<T>& second) {
  AddRange(first, second);
  return first;
}

/// Asks about every item before it removes any; each match is then removed by value, once.
template <class Collection, class Predicate>
void RemoveWhere(Collection& collection, Predicate predicate) {
  std::vector<typename Collection::value_type> matches;
  for (const auto& item : collection) {
    if (predicate(item)) matches.push_back(item);
  }
  for (const auto& match : matches) RemoveFirst(collection, match);
}

/// The same objects as a list of `Derived`; throws `std::bad_cast` for one that is not a `Derived`.
template <class Derived, class Base>
std::vector<Derived*> ConvertDown(const std::vector<Base*>& list) {
  std::vector<Derived*> converted;
  converted.reserve(list.size());
  for (Base* item : list) {
    Derived* derived = dynamic_cast<Derived*>(item);
    if (item && !derived) throw std::bad_cast();
    converted.push_back(derived);
  }
  return converted;
}

/// The same objects as a list of `Base`.
template <class Base, class Derived>
std::vector<Base*> ConvertUp(const std::vector<Derived*>& list) {
  return {list.begin(), list.end()};
}

// Copies of a map's keys and values, in the order the map walks them.
template <class Map>
auto DictionaryKeysToArray(const Map& map) {
  std::vector<std::remove_const_t<typename Map::value_type::first_type>> keys;
  for (const auto& [key, value] : map) keys.push_back(key);
  return keys;
}
template <class Map>
auto DictionaryValuesToArray(const Map& map) {
  std::vector<typename Map::value_type::second_type> values;
  for (const auto& [key, value] : map) values.push_back(value);
  return values;
}
template <class Map, class Key, class Value>
void DictionaryToArrays(const Map& map, std::vector<Key>& keys, std::vector<Value>& values) {
  keys = DictionaryKeysToArray(map);
  values = DictionaryValuesToArray(map);
}

/// The three, in this order.
template <class T>
std::array<T, 3> Enumerate(T a, T b, T c) {
  return {std::move(a), std::move(b), std::move(c)};
}

/// Every item of every list that is there, in order, read as the walk goes. `lists` is a
/// range of pointers to lists, kept by the answer; the lists themselves must outlive the walk.
template <class Lists>
auto EnumerateArray(Lists lists) {
  return std::move(lists) | std::views::filter([](const auto* list) { return list != nullptr; }) |
         std::views::transform([](const auto* list) -> const auto& { return *list; }) |
         std::views::join;
}

/// `EnumerateArray` of the three.
template <class T>
auto EnumerateArrays(const std::vector<T>* first, const std::vector<T>* second,
                     const std::vector<T>* third) {
  return EnumerateArray(Enumerate(first, second, third));
}

/// A sequence of that one item.
template <class T>
auto Yield(T item) {
  return std::views::single(std::move(item));
}

/// A map filled by `adder` with the items in `comparer`'s order; none for an empty list. Sorts
/// `list` itself unless `copyList`. An adder that throws is reported and the next item goes on.
template <class Map, class T, class Compare>
std::optional<Map> GetSortedDict(std::vector<T>& list, const Delegate<void(Map&, const T&)>& adder,
                                 Compare comparer, bool copyList) {
  if (list.empty()) return std::nullopt;
  if (!adder) throw std::invalid_argument("adder");
  std::vector<T> copy;
  std::vector<T>& sorted = copyList ? (copy = list) : list;
  std::ranges::sort(sorted, comparer);
  Map map;
  for (const T& item : sorted) SafeInvoke(adder, map, item);
  return map;
}

/// A class name without its template arguments: "Lists" for "Lists<int>".
inline std::string_view GetNameWithoutGenericArity(std::string_view name) {
  return name.substr(0, name.find('<'));
}

}  // namespace zavudu
