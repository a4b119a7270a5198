#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "content/rows/column.h"

namespace zavudu {

/// What a table has beside its columns.
struct TableExtras {
  /// The fields whose texts live in the language file: "title", "text", ...
  std::vector<std::string_view> texts{};
  /// The columns and texts that a row's `ToString` shows. By default those of "admin_title",
  /// "title", "tech_title" and "id" that the table has, in this order.
  std::vector<std::string_view> labels{};
};

/// The one description of a table, from which the reader, the patcher and the cooker work:
///
///     const TableSchema& MusicEntry::Schema() {
///       static const Table<MusicEntry> schema("music", {{"sound", &MusicEntry::Sound}});
///       return schema;
///     }
///
/// A column is an `int32_t`, `Flag`, `float`, `std::string` or `ContentLink`. The column "id" is
/// added unless the list gives `ContentItem::Id` another key. All texts are literals.
class TableSchema {
 public:
  TableSchema(const TableSchema&) = delete;
  TableSchema& operator=(const TableSchema&) = delete;

  /// The table's key in the content file.
  std::string_view Key() const { return key_; }
  const std::type_info& RowType() const { return type_; }
  const std::string& RowName() const;

  /// The id column comes first.
  std::span<const Column> Columns() const { return columns_; }
  const Column& IdColumn() const { return columns_.front(); }
  /// Null on a miss.
  const Column* Find(std::string_view key) const;
  const Column* Find(ColumnRole role) const;
  /// The column of `ColumnRole::Sort`, found once; null when the table has none.
  const Column* SortColumn() const { return sortColumn_; }
  /// Throws `std::out_of_range` on a miss.
  const Column& At(std::string_view key) const;

  std::span<const std::string_view> Texts() const { return extras_.texts; }
  bool HasText(std::string_view field) const;
  std::span<const std::string_view> Labels() const { return extras_.labels; }

  /// Where the files of a `ColumnRole::File` column lie: "content/sound/bundle/".
  std::string FolderOf(std::string_view column) const;

  /// A row with every column at its default.
  std::shared_ptr<ContentItem> CreateRow() const {
    std::shared_ptr<ContentItem> row = create_();
    row->schema_ = this;
    return row;
  }

 protected:
  using Factory = std::shared_ptr<ContentItem> (*)();

  TableSchema(std::string_view key, const std::type_info& type, Factory create, TableExtras extras);
  ~TableSchema();
  void AddColumn(const Column& column);
  void Complete();

 private:
  std::string_view key_;
  const std::type_info& type_;
  Factory create_;
  std::vector<Column> columns_;
  const Column* sortColumn_ = nullptr;
  TableExtras extras_;
};

/// Makes the `TableSchema` of `Row`.
template <class Row>
class Table : public TableSchema {
 public:
  struct Member {
    template <class Value, class Owner>
    Member(std::string_view key, Value Owner::*member, ColumnRole role = ColumnRole::Plain)
        : column(detail::ColumnAt(Sample(), Sample().*member)) {
      column.key = key;
      column.role = role;
    }

    Column column;
  };

  Table(std::string_view key, std::initializer_list<Member> members, TableExtras extras = {})
      : TableSchema(key, typeid(Row), &Create, std::move(extras)) {
    for (const Member& member : members) AddColumn(member.column);
    Complete();
  }

 private:
  static std::shared_ptr<ContentItem> Create() { return std::make_shared<Row>(); }

  static const Row& Sample() {
    static const Row sample;
    return sample;
  }
};

}  // namespace zavudu
