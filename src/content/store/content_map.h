#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "content/store/content_table.h"
#include "content/store/locale_map.h"

namespace zavudu {

class Content;

struct ContentMapDeveloperSettings {
  /// Links print their row in place of its id.
  static inline bool debug = false;
  /// Tables grow as they are read instead of reserving room for their rows.
  static inline bool zeroContentMapInitialCapacity = false;
  /// Settable from the console and the switch files like the others; nothing in the game reads
  /// these two.
  static inline bool recordContentRead = false;
  static inline bool nonLazyBinding = false;
};

/// The process-wide way to a row: through the store that was bound last.
namespace ContentMap {

/// While off, row texts are empty.
inline bool enableLocale = true;
/// While on, a missing row text is reported.
inline bool errorOnMissingLocale = false;
/// Replaced by each load of the language file.
inline LocaleMap localeMap;

void Bind(const Content& content);
/// Every lookup misses from now on, if `content` is the bound store.
void Unbind(const Content& content);

/// Differs after each change of what is bound, so that link lists know to look again.
uint64_t Revision();
void NoteChange();

/// Null, silently, for id 0, an unbound table and a missing row.
const ContentItem* Find(int32_t id, const std::type_info& type);
template <class T>
RowRef<T> Find(int32_t id) {
  return static_cast<const T*>(Find(id, typeid(T)));
}

/// The rows of a link table whose master is `id`, in the order of the file; none for id 0.
std::vector<const ContentItemLink*> FindLinks(int32_t id, const std::type_info& type);

/// False, with nothing changed, when the language file lacks that table or field.
bool SetLocale(std::string_view table, std::string_view field, const std::string& key,
               std::string value);

namespace detail {
void ReportMissing(const char* format, const std::type_info& type, int32_t id,
                   std::string_view customWarning = {});
}

/// A miss, and id 0, are reported unless `silent`.
template <class T>
RowRef<T> TryGet(const RowMap<T>& map, int32_t id, bool silent = false,
                 std::string_view customWarning = {}) {
  RowRef<T> row = id == 0 ? nullptr : map.Find(id);
  if (!row && !silent) {
    detail::ReportMissing("Unable to get {0} by id {1} {2}", typeid(T), id, customWarning);
  }
  return row;
}

/// As `TryGet`, but id 0 is never reported.
template <class T>
RowRef<T> TryGetOptional(const RowMap<T>& map, int32_t id, bool silent = false,
                         std::string_view customWarning = {}) {
  return TryGet(map, id, silent || id == 0, customWarning);
}

/// Never reports.
template <class T>
RowRef<T> Get(const RowMap<T>& map, int32_t id, const RowRef<T>& defaultEntry) {
  RowRef<T> row = TryGet(map, id, true);
  return row ? row : defaultEntry;
}

template <class T>
bool ContainsKey(const RowMap<T>& map, int32_t id, bool silent = false) {
  const bool found = id != 0 && map.Contains(id);
  if (!found && !silent) detail::ReportMissing("Unable to get {0} by id {1}", typeid(T), id);
  return found;
}

}  // namespace ContentMap
}  // namespace zavudu
