#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/text/strings.h"
#include "foundation/text/to_text.h"

// Collections as text, for logs and reports. An empty pointer or optional reads "null".

namespace zavudu {

template <class T>
std::string ItemToText(const T& item) {
  if constexpr (requires { item ? &*item : nullptr; }) {
    if (!item) return "null";
  }
  return ToText(item);
}

template <class Items>
std::vector<std::string> ArrayToStrings(const Items& items) {
  std::vector<std::string> texts;
  for (const auto& item : items) texts.push_back(ItemToText(item));
  return texts;
}

template <class Items>
std::string ArrayToString(const Items& items, std::string_view splitSymbol = ",") {
  return Join(ArrayToStrings(items), splitSymbol);
}

/// Key, `symbol` and value of each entry.
template <class Map>
std::vector<std::string> DictionaryToStrings(const Map& map, std::string_view symbol) {
  std::vector<std::string> texts;
  for (const auto& [key, value] : map) {
    texts.push_back(ItemToText(key).append(symbol) + ItemToText(value));
  }
  return texts;
}

template <class Map>
std::string DictionaryToString(const Map& map, std::string_view valueSymbol,
                               std::string_view enumerationSymbol) {
  return Join(DictionaryToStrings(map, valueSymbol), enumerationSymbol);
}

/// "a=1&b=2". Nothing is escaped.
template <class Map>
std::string DictionaryToURLVariables(const Map& map) {
  return DictionaryToString(map, "=", "&");
}

/// "0x01,0x02,0x03,0x04, 0x05,", or "empty bytes".
std::string BytesToHex(std::string_view bytes);

/// "(1)(2)(255)"
std::string BytesToString(std::string_view bytes);

}  // namespace zavudu
