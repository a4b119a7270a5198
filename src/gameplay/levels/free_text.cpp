/*
 * Looks a key up in the static locale map, without needing a context, and returns a copy that the
 * caller owns.
 */
#include "gameplay/levels/free_text.h"

#include "content/store/content_map.h"

namespace zavudu {

std::string FreeText(std::string_view key) {
  const std::string* text = ContentMap::localeMap.Find(LocaleMap::FREE_TEXTS, "", key);
  return text ? *text : std::string(key);
}

}  // namespace zavudu
