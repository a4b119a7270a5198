/*
 * Holds the tables both by row class and in the order added, along with one settings block per
 * class. `Add` and `AddSettings` fill it, and the sorted and titled views are built from the
 * tables on demand. Clearing or destroying the store first detaches it from `ContentMap`.
 */
#include "content/store/content.h"

#include <algorithm>
#include <stdexcept>

#include "content/rows/table_schema.h"
#include "content/settings/settings_item.h"
#include "content/store/content_map.h"
#include "content/store/row_class_names.h"
#include "core/errors/exc.h"
#include "core/log/log.h"

namespace zavudu {

Content::Content() = default;

// `ContentMap` keeps a bare pointer to the bound store, and that pointer must not outlive it.
Content::~Content() { ContentMap::Unbind(*this); }

std::shared_ptr<ContentTable> Content::TryGetMap(const std::type_info& type) const {
  const auto found = tables_.find(type);
  return found == tables_.end() ? nullptr : found->second;
}

void Content::Add(ContentTable table) {
  const TableSchema& schema = table.Schema();
  if (tables_.contains(schema.RowType())) {
    Exc::Report(ExcMap::RUNTIME_WARNING, "copy of table " + RowClassName(schema.RowType()));
    return;
  }
  order_.push_back(std::make_shared<ContentTable>(std::move(table)));
  tables_[schema.RowType()] = order_.back();
}

void Content::AddSettings(std::shared_ptr<SettingsItem> block) {
  // `typeid` on this reference gives the block's actual class rather than `SettingsItem`; `block`
  // must not be null.
  const SettingsItem& item = *block;
  if (FindSettings(typeid(item))) {
    throw std::logic_error("A second settings block " + TypeName(typeid(item)));
  }
  settings_.push_back(std::move(block));
}

void Content::Clear() {
  // Goes first, so that lookups through a bound store miss before its rows are dropped.
  ContentMap::Unbind(*this);
  titled_.clear();
  sorted_.clear();
  tables_.clear();
  order_.clear();
  settings_.clear();
}

std::vector<const ContentItem*> Content::Sort(const ContentTable& table) {
  std::vector<const ContentItem*> rows;
  for (const auto& row : table.Rows()) rows.push_back(row.get());
  // Stable, so rows that compare equal keep their order in the table.
  std::ranges::stable_sort(rows, [](auto* a, auto* b) { return a->CompareTo(*b) < 0; });
  return rows;
}

std::shared_ptr<ContentTable> Content::MapOrWarn(const std::type_info& type,
                                                 const char* warning) const {
  auto table = TryGetMap(type);
  if (!table) Log::Warning(warning, RowClassName(type));
  return table;
}

// Matches the exact class: a block of a class derived from `type` is not found.
std::shared_ptr<const SettingsItem> Content::FindSettings(const std::type_info& type) const {
  for (const auto& block : settings_) {
    const SettingsItem& item = *block;
    if (typeid(item) == type) return block;
  }
  return nullptr;
}

}  // namespace zavudu
