#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/loop/random.h"

// Draws from the engine's generator. What must repeat from a stored seed uses XorRandom instead.

namespace zavudu {

template <class List>
void Shuffle(List& list) {
  for (auto count = static_cast<int>(list.size()); count > 1; --count) {
    std::swap(list[engine::Random().Range(0, count)], list[count - 1]);
  }
}

template <class List>
List ShuffleCopy(List list) {
  Shuffle(list);
  return list;
}

/// Throws std::out_of_range for an empty list.
template <class List>
const auto& GetRandomValue(const List& list) {
  return list.at(engine::Random().Range(0, static_cast<int>(list.size())));
}

/// A random number of items, at least 1 and below `maxCount` (0 means the list's size).
template <class T>
std::vector<T> GetRandomValues(const std::vector<T>& list, int maxCount, bool allowDuplicates) {
  const size_t count =
      engine::Random().Range(1, maxCount == 0 ? static_cast<int>(list.size()) : maxCount);
  std::vector<T> values;
  if (allowDuplicates) {
    while (values.size() < count) values.push_back(GetRandomValue(list));
  } else {
    values = ShuffleCopy(list);
    while (values.size() > count) values.pop_back();
  }
  return values;
}

}  // namespace zavudu
