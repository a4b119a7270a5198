/*
 * Keeps the rows in the order added, beside an index from id to position; the two must change
 * together.
 */
#include "content/store/content_table.h"

#include <stdexcept>

#include "content/rows/table_schema.h"
#include "content/store/content_map.h"

namespace zavudu {

ContentItem* ContentTable::Find(int32_t id) const {
  const uint32_t position = index_.Find(id);
  return position == RowIndex::kMissing ? nullptr : rows_[position].get();
}

void ContentTable::Reserve(size_t count) {
  rows_.reserve(count);
  index_.Reserve(count);
}

void ContentTable::Add(std::shared_ptr<ContentItem> row) {
  // Read before the call, because argument order is unspecified and the move could empty `row`
  // first.
  const int32_t id = row->Id;
  Add(id, std::move(row));
}

void ContentTable::Add(int32_t id, std::shared_ptr<ContentItem> row) {
  // The new row's position is the current count, so the third row gets 2. Inserting here first
  // means that a repeated id throws with the rows untouched.
  if (!index_.Insert(id, static_cast<uint32_t>(rows_.size()))) {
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
  std::erase_if(rows_, [row](const auto& held) { return held.get() == row; });
  index_.Remove(id);
}

}  // namespace zavudu
