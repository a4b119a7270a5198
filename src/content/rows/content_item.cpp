/*
 * Answers questions about any row through its schema's column list, so that row classes need no
 * code of their own for order, titles, paths or printing. `GetSchema` is the way in, and throws if
 * no schema made the row. Titles and labels come from a stored column when there is one, and
 * otherwise from `ContentMap::localeMap` by table key, field and id.
 */
#include "content/rows/content_item.h"

#include <stdexcept>

#include "content/rows/table_schema.h"
#include "content/store/content_map.h"
#include "core/errors/exc.h"
#include "foundation/text/to_text.h"

namespace zavudu {
namespace {

std::optional<int32_t> ValueInRole(const ContentItem& row, ColumnRole role) {
  const Column* column = row.GetSchema().Find(role);
  return column ? std::optional(column->Int(row)) : std::nullopt;
}

}  // namespace

const TableSchema& ContentItem::GetSchema() const {
  if (!schema_) throw std::logic_error(TypeName(typeid(*this)) + " was not made by its schema");
  return *schema_;
}

std::optional<int32_t> ContentItem::sortInt() const {
  const Column* column = GetSchema().SortColumn();
  return column ? std::optional(column->Int(*this)) : std::nullopt;
}

int ContentItem::CompareTo(const ContentItem& other) const {
  // An absent sort value orders before any number, and equal ones fall back to the id: (2, 7)
  // against (2, 9) gives -1.
  const auto order = std::pair(sortInt(), Id) <=> std::pair(other.sortInt(), other.Id);
  return order < 0 ? -1 : order > 0;
}

std::string_view ContentItem::GetTechTitle() const {
  const Column* column = GetSchema().Find("tech_title");
  return column ? std::string_view(column->Text(*this)) : std::string_view();
}

std::string ContentItem::Title() const {
  if (const Column* column = GetSchema().Find("title")) return column->ToText(*this);
  return GetSchema().HasText("title") ? GetLocale("title") : "";
}

std::string ContentItem::GetLocale(std::string_view field) const {
  // With locales off the answer is empty, not the key, and no warning is raised; `TryGetLocale`
  // does not look at this switch.
  if (!ContentMap::enableLocale) return {};
  if (auto text = TryGetLocale(field)) return std::move(*text);
  std::string key = fmt::format("{}.{}.{}", GetSchema().Key(), field, GetLocaleKey());
  if (ContentMap::errorOnMissingLocale) {
    Exc::Report(ExcMap::RUNTIME_WARNING, "Unable to find locale for " + key);
  }
  return key;
}

std::optional<std::string> ContentItem::TryGetLocale(std::string_view field) const {
  const std::string* text = ContentMap::localeMap.Find(GetSchema().Key(), field, GetLocaleKey());
  return text ? std::optional(*text) : std::nullopt;
}

std::string ContentItem::ToString() const {
  const TableSchema& schema = GetSchema();
  std::string text = schema.RowName() + ":";
  for (const std::string_view label : schema.Labels()) {
    const Column* column = schema.Find(label);
    // A label without a column is read as a localised text, so printing a row can raise the
    // missing-locale warning.
    text += fmt::format(" {}: {};", PropertyName(label),
                        column ? column->ToText(*this) : GetLocale(label));
  }
  return text;
}

std::string ContentItem::GetFullPath(std::string_view column) const {
  return GetSchema().FolderOf(column) + GetSchema().At(column).Text(*this);
}

std::optional<std::string> ContentItem::TryGetFullPath(std::string_view column) const {
  // An empty column would otherwise give the bare folder as a path.
  if (GetSchema().At(column).Text(*this).empty()) return std::nullopt;
  return GetFullPath(column);
}

int32_t ContentItemLink::masterId() const {
  // In a link 0 also stands for no row, so a missing column and an empty link read alike.
  return ValueInRole(*this, ColumnRole::Master).value_or(0);
}

int32_t ContentItemLink::target() const {
  return ValueInRole(*this, ColumnRole::Target).value_or(0);
}

}  // namespace zavudu
