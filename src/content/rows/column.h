#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>

#include "content/rows/content_link.h"

namespace zavudu {

enum class ColumnKind { Int, Flag, Link, Float, Text };

/// What a column means to the shared code, beyond holding a value.
enum class ColumnRole {
  Plain,
  /// Orders the rows ahead of their ids. A column named "sort" does so only with this role.
  Sort,
  /// The link of a `ContentItemLink` to its master.
  Master,
  /// The link that a two-type `ContentLinks` follows.
  Target,
  /// Names a file under "content/TABLE/COLUMN/".
  File,
};

/// One column of a table, and the way to its member in a row of that table.
struct Column {
  /// The value of an `Int` or `Flag` column, or the id in a `Link` column.
  int32_t& Int(ContentItem& row) const {
    if (kind == ColumnKind::Link) return At<IContentLink>(row).id_;
    return kind == ColumnKind::Flag ? At<Flag>(row).value : At<int32_t>(row);
  }
  float& Float(ContentItem& row) const { return At<float>(row); }
  std::string& Text(ContentItem& row) const { return At<std::string>(row); }

  int32_t Int(const ContentItem& row) const { return Int(const_cast<ContentItem&>(row)); }
  float Float(const ContentItem& row) const { return Float(const_cast<ContentItem&>(row)); }
  const std::string& Text(const ContentItem& row) const {
    return Text(const_cast<ContentItem&>(row));
  }

  /// The value of a column of any kind.
  std::string ToText(const ContentItem& row) const;

  std::string_view key;
  ColumnKind kind = ColumnKind::Int;
  ColumnRole role = ColumnRole::Plain;
  /// The row class that a `Link` column points to.
  const std::type_info* linkType = nullptr;
  /// In bytes from the row's `ContentItem`.
  std::ptrdiff_t offset = 0;

 private:
  template <class Value>
  Value& At(ContentItem& row) const {
    return *reinterpret_cast<Value*>(reinterpret_cast<char*>(&row) + offset);
  }
};

/// The member name that goes with a column key: "admin_title" gives "AdminTitle".
std::string PropertyName(std::string_view key);

namespace detail {

/// The column for `member`, which lies in `row`.
Column ColumnAt(const ContentItem& row, const int32_t& member);
Column ColumnAt(const ContentItem& row, const Flag& member);
Column ColumnAt(const ContentItem& row, const float& member);
Column ColumnAt(const ContentItem& row, const std::string& member);
Column LinkColumnAt(const ContentItem& row, const IContentLink& member, const std::type_info& type);
template <class T>
Column ColumnAt(const ContentItem& row, const ContentLink<T>& member) {
  return LinkColumnAt(row, member, typeid(T));
}

}  // namespace detail
}  // namespace zavudu
