#include "content/store/content_table.h"

#include <stdexcept>

#include "content/rows/table_schema.h"
#include "content/store/content_map.h"

namespace zavudu {

ContentItem* ContentTable::Find(int32_t id) const {
  const auto found = byId_.find(id);
  return found == byId_.end() ? nullptr : found->second;
}

void ContentTable::Reserve(size_t count) {
  rows_.reserve(count);
  byId_.reserve(count);
}

void ContentTable::Add(std::shared_ptr<ContentItem> row) {
  const int32_t id = row->Id;
  Add(id, std::move(row));
}

void ContentTable::Add(int32_t id, std::shared_ptr<ContentItem> row) {
  if (!byId_.try_emplace(id, row.get()).second) {
    throw std::invalid_argument(fmt::format("Two rows have the id {}", id));
  }
  rows_.push_back(std::move(row));
}

ContentItem& ContentTable::FindOrCreate(int32_t id) {
  ContentMap::NoteChange();
  if (!Find(id)) Add(id, schema_->CreateRow());
  return *Find(id);
}

void ContentTable::Remove(int32_t id) {
  const ContentItem* row = Find(id);
  if (!row) return;
  ContentMap::NoteChange();
  byId_.erase(id);
  std::erase_if(rows_, [row](const auto& held) { return held.get() == row; });
}

}  // namespace zavudu
