#pragma once

#include <map>
#include <string>
#include <string_view>

namespace zavudu {

/// The texts of a language file. Row texts lie under their table, field and row id; the free texts
/// lie directly under `FREE_TEXTS`, which is written here as the empty field.
struct LocaleMap {
  template <class Value>
  using Level = std::map<std::string, Value, std::less<>>;

  static constexpr char FREE_TEXTS[] = "lang_texts";

  /// Null on a miss at any level.
  const std::string* Find(std::string_view table, std::string_view field,
                          std::string_view key) const;
  /// The texts of one field by key; null on a miss.
  Level<std::string>* FindField(std::string_view table, std::string_view field);

  Level<Level<Level<std::string>>> tables;
};

}  // namespace zavudu
