#include "content/rows/table_schema.h"

#include <algorithm>
#include <stdexcept>

#include "foundation/text/to_text.h"

namespace zavudu {

TableSchema::TableSchema(std::string_view key, const std::type_info& type, Factory create,
                         TableExtras extras)
    : key_(key), type_(type), create_(create), extras_(std::move(extras)) {
  const ContentItem sample;
  columns_.emplace_back(detail::ColumnAt(sample, sample.Id)).key = "id";
}

TableSchema::~TableSchema() = default;

void TableSchema::AddColumn(const Column& column) {
  if (column.offset == IdColumn().offset) {
    columns_.front() = column;
  } else {
    columns_.push_back(column);
  }
}

void TableSchema::Complete() {
  sortColumn_ = Find(ColumnRole::Sort);
  if (!extras_.labels.empty()) return;
  for (const std::string_view label : {"admin_title", "title", "tech_title", "id"}) {
    if (Find(label) || HasText(label)) extras_.labels.push_back(label);
  }
}

const std::string& TableSchema::RowName() const { return TypeName(type_); }

const Column* TableSchema::Find(std::string_view key) const {
  for (const Column& column : columns_) {
    if (column.key == key) return &column;
  }
  return nullptr;
}

const Column* TableSchema::Find(ColumnRole role) const {
  for (const Column& column : columns_) {
    if (column.role == role) return &column;
  }
  return nullptr;
}

const Column& TableSchema::At(std::string_view key) const {
  if (const Column* column = Find(key)) return *column;
  throw std::out_of_range(fmt::format("The table \"{}\" has no column \"{}\"", key_, key));
}

bool TableSchema::HasText(std::string_view field) const {
  return std::ranges::find(extras_.texts, field) != extras_.texts.end();
}

std::string TableSchema::FolderOf(std::string_view column) const {
  return fmt::format("content/{}/{}/", key_, column);
}

}  // namespace zavudu
