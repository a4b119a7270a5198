#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zavudu {

class TableSchema;

/// An integer column that switches something on. Only 1 is true.
struct Flag {
  operator bool() const { return value == 1; }

  int32_t value = 0;
};

/// The base of every table's row. A row class is a struct with one member for each column and a
/// `static const TableSchema& Schema()` that lists them; everything here works from that list.
///
/// Rows are made by their schema, shared, and read-only to the game: a member that the game writes
/// at run time is `mutable`. Keep a row as a `RowRef`.
class ContentItem : public std::enable_shared_from_this<ContentItem> {
 public:
  ContentItem() = default;
  ContentItem(const ContentItem&) = delete;
  ContentItem& operator=(const ContentItem&) = delete;
  virtual ~ContentItem() = default;

  /// Throws `std::logic_error` for a row that no schema has made.
  const TableSchema& GetSchema() const;

  int32_t intKey() const { return Id; }
  /// Nothing for a table without a sort column.
  std::optional<int32_t> sortInt() const;
  /// Row order: by the sort column, then by id. Answers -1, 0 or 1.
  int CompareTo(const ContentItem& other) const;

  /// Empty for a table without a "tech_title" column.
  std::string_view GetTechTitle() const;
  /// The stored or the localised title, whichever the table has; empty with neither.
  std::string Title() const;
  std::optional<std::string> TryGetTitle() const { return TryGetLocale("title"); }

  /// This row's text in the language file. A missing one reads as its key, "item.title.1005".
  std::string GetLocale(std::string_view field) const;
  std::optional<std::string> TryGetLocale(std::string_view field) const;
  std::string GetLocaleKey() const { return std::to_string(Id); }

  /// "SoundEntry: AdminTitle: Shot; Id: 4;".
  std::string ToString() const;

  int32_t Id = 0;

 protected:
  /// The address of the file that a `ColumnRole::File` column names.
  std::string GetFullPath(std::string_view column) const;
  /// Nothing while the column is empty.
  std::optional<std::string> TryGetFullPath(std::string_view column) const;

 private:
  friend class TableSchema;

  const TableSchema* schema_ = nullptr;
};

/// A row that belongs to a master row, and may point on to a target.
class ContentItemLink : public ContentItem {
 public:
  /// The ids in the `ColumnRole::Master` and `ColumnRole::Target` columns; 0 without one.
  int32_t masterId() const;
  int32_t target() const;
};

/// A row whose "bundle" column names a file under "content/TABLE/bundle/".
struct BundleEntry : ContentItem {
  std::string GetFullBundlePath() const { return GetFullPath("bundle"); }
  std::optional<std::string> TryGetFullBundlePath() const { return TryGetFullPath("bundle"); }

  std::string Bundle;
};

}  // namespace zavudu
