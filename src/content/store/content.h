#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "content/rows/content_link.h"
#include "content/store/content_table.h"

namespace zavudu {

class SettingsItem;

/// The content store of a context: the tables by row class, and the settings blocks. The load chain
/// fills and binds it; from then on the main thread reads it. Its warnings and reports name a row
/// class as `RowClassName` does.
class Content {
 public:
  template <class T>
  using TechTitled = std::map<std::string, RowRef<T>, std::less<>>;

  Content();
  ~Content();

  /// Empty on a miss, silently.
  template <class T>
  RowRef<T> Get(int32_t id) const {
    return RowMap<T>(TryGetMap(typeid(T))).Find(id);
  }
  template <class T>
  RowRef<T> TryGet(int32_t id) const {
    return Get<T>(id);
  }
  template <class T>
  RowRef<T> TryGet(std::string_view techTitle) const {
    const TechTitled<T>& rows = GetTechTitled<T>();
    const auto found = rows.find(techTitle);
    return found == rows.end() ? nullptr : found->second;
  }

  /// The one row, with id 1, of a settings table; empty without it.
  template <class T>
  RowRef<T> GetSettings() const {
    return Get<T>(1);
  }

  /// The settings block of that class; null without one.
  template <class T>
  std::shared_ptr<const T> TryGetSettings() const {
    return std::static_pointer_cast<const T>(FindSettings(typeid(T)));
  }

  // The next three warn and answer no rows when the table is missing.

  /// In the order of the content file.
  template <class T>
  RowMap<T> GetMap() const {
    return RowMap<T>(MapOrWarn(typeid(T), "Empty table  for {0}"));
  }

  /// In row order. Built once; the reference lasts until the store is cleared.
  template <class T>
  const std::vector<RowRef<T>>& GetSorted() const {
    return Cached<T, std::vector<RowRef<T>>>(sorted_, [](auto& rows, const ContentTable& table) {
      for (const ContentItem* row : Sort(table)) rows.emplace_back(static_cast<const T*>(row));
    });
  }

  /// The rows that have a tech title; of two with the same, the later. Kept like `GetSorted`.
  template <class T>
  const TechTitled<T>& GetTechTitled() const {
    return Cached<T, TechTitled<T>>(titled_, [](auto& rows, const ContentTable& table) {
      for (const auto& row : table.Rows()) {
        const std::string title(row->GetTechTitle());
        if (!title.empty()) rows[title] = static_cast<const T*>(row.get());
      }
    });
  }

  /// Null on a miss, silently.
  std::shared_ptr<ContentTable> TryGetMap(const std::type_info& type) const;
  /// In the order in which they were added.
  const std::vector<std::shared_ptr<ContentTable>>& Tables() const { return order_; }
  const std::vector<std::shared_ptr<SettingsItem>>& Settings() const { return settings_; }

  /// A second table of one row class is reported and dropped.
  void Add(ContentTable table);
  /// Throws `std::logic_error` for a second block of one class.
  void AddSettings(std::shared_ptr<SettingsItem> block);

  /// Drops everything, and unbinds the store.
  void Clear();

 private:
  using Cache = std::unordered_map<std::type_index, std::shared_ptr<const void>>;

  template <class T, class Rows, class Fill>
  const Rows& Cached(Cache& cache, Fill fill) const {
    std::shared_ptr<const void>& kept = cache[typeid(T)];
    if (!kept) {
      static const Rows none;
      const auto table = MapOrWarn(typeid(T), "Empty sorted list for {0}");
      if (!table) return none;
      auto rows = std::make_shared<Rows>();
      fill(*rows, *table);
      kept = std::move(rows);
    }
    return *static_cast<const Rows*>(kept.get());
  }

  static std::vector<const ContentItem*> Sort(const ContentTable& table);
  std::shared_ptr<ContentTable> MapOrWarn(const std::type_info& type, const char* warning) const;
  std::shared_ptr<const SettingsItem> FindSettings(const std::type_info& type) const;

  mutable Cache titled_;
  mutable Cache sorted_;
  std::unordered_map<std::type_index, std::shared_ptr<ContentTable>> tables_;
  std::vector<std::shared_ptr<ContentTable>> order_;
  std::vector<std::shared_ptr<SettingsItem>> settings_;
};

}  // namespace zavudu
