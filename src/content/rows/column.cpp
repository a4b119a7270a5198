/*
 * Makes the columns through which shared code reaches a row's member by kind and byte offset, and
 * turns keys and values into text.
 */
#include "content/rows/column.h"

#include "foundation/text/strings.h"
#include "foundation/text/to_text.h"

namespace zavudu {
namespace {

// A member 24 bytes past the row's `ContentItem` gets offset 24, which `Column::At` later adds to
// another row of the same class. Key and role keep their defaults here.
Column Locate(const ContentItem& row, const void* member, ColumnKind kind) {
  return {.kind = kind,
          .offset = static_cast<const char*>(member) - reinterpret_cast<const char*>(&row)};
}

}  // namespace

std::string Column::ToText(const ContentItem& row) const {
  if (kind == ColumnKind::Text) return Text(row);
  // Integers, flags and links all print as whole numbers, a link as its id.
  return kind == ColumnKind::Float ? NumberToText(Float(row)) : std::to_string(Int(row));
}

std::string PropertyName(std::string_view key) {
  std::string name;
  // Empty words drop out, so "in__build" also gives "InBuild"; letters after the first keep their
  // case.
  for (const std::string& word : SplitNonEmpty(key, "_")) {
    name += ToUpper(word.substr(0, 1)) + word.substr(1);
  }
  return name;
}

Column detail::ColumnAt(const ContentItem& row, const int32_t& member) {
  return Locate(row, &member, ColumnKind::Int);
}

Column detail::ColumnAt(const ContentItem& row, const Flag& member) {
  return Locate(row, &member, ColumnKind::Flag);
}

Column detail::ColumnAt(const ContentItem& row, const float& member) {
  return Locate(row, &member, ColumnKind::Float);
}

Column detail::ColumnAt(const ContentItem& row, const std::string& member) {
  return Locate(row, &member, ColumnKind::Text);
}

Column detail::LinkColumnAt(const ContentItem& row, const IContentLink& member,
                            const std::type_info& type) {
  Column column = Locate(row, &member, ColumnKind::Link);
  column.linkType = &type;
  return column;
}

}  // namespace zavudu
