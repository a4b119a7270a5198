#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "content/store/content.h"

namespace zavudu {

struct ScaleTableEntry;

/// One line of a scale table: a quantity and its values at levels 1, 2, 3, ...
struct ScaleEntry {
  /// The value at a 1-based level: level 0 and below give the first value, a level past the end
  /// the last; 0 without values.
  float GetClamped(int32_t level) const;

  std::string key;
  /// The id of the row bound to `key` by the last `GetMap`; 0 before any.
  mutable int32_t id = 0;
  std::vector<float> values;
};

/// One parsed CSV file of a `scale_table` row. Its lines are fixed once it is made; main thread
/// only.
class ScaleTableModel {
 public:
  template <class T>
  using Map = std::map<int32_t, const ScaleEntry*>;

  /// Parses the file at `path`. A missing file or a value that is no number is reported as
  /// "RUNTIME_ERROR"; the lines before it stay.
  ScaleTableModel(std::shared_ptr<const Content> content, const ScaleTableEntry& row,
                  const std::string& path);

  /// Null when there is no line with that key; keys match exactly.
  const ScaleEntry* TryGetEntry(std::string_view key) const;

  /// The lines whose keys are tech titles of `T` rows, by those rows' ids; each such line takes
  /// the id. Built once per row type.
  template <class T>
  const Map<T>& GetMap() const {
    std::shared_ptr<const void>& kept = maps_[typeid(T)];
    if (!kept) kept = Bind(content_->GetTechTitled<T>());
    return *static_cast<const Map<T>*>(kept.get());
  }

  int32_t maxLevel = 0;

 private:
  void Parse(std::string_view text);
  template <class Titled>
  std::shared_ptr<const void> Bind(const Titled& rows) const {
    auto map = std::make_shared<std::map<int32_t, const ScaleEntry*>>();
    for (const auto& [key, entry] : entries_) {
      const auto row = rows.find(key);
      if (row == rows.end()) continue;
      (*map)[row->second->Id] = &entry;
      entry.id = row->second->Id;
    }
    return map;
  }

  std::shared_ptr<const Content> content_;
  std::map<std::string, ScaleEntry, std::less<>> entries_;
  mutable std::unordered_map<std::type_index, std::shared_ptr<const void>> maps_;
};

}  // namespace zavudu
