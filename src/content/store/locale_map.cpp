/*
 * Looks a text up one level at a time with `Below`, which passes a null level on, so that a miss
 * at the table or field needs no test of its own.
 */
#include "content/store/locale_map.h"

namespace zavudu {
namespace {

template <class Value>
Value* Below(LocaleMap::Level<Value>* level, std::string_view key) {
  if (!level) return nullptr;
  const auto found = level->find(key);
  return found == level->end() ? nullptr : &found->second;
}

}  // namespace

const std::string* LocaleMap::Find(std::string_view table, std::string_view field,
                                   std::string_view key) const {
  // The cast only shares `FindField`, which adds no entries.
  return Below(const_cast<LocaleMap*>(this)->FindField(table, field), key);
}

LocaleMap::Level<std::string>* LocaleMap::FindField(std::string_view table,
                                                    std::string_view field) {
  return Below(Below(&tables, table), field);
}

}  // namespace zavudu
