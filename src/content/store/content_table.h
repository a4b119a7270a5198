#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

#include "content/rows/row_ref.h"
#include "content/store/row_index.h"

namespace zavudu {

/// The rows of one table by id, in the order in which they were added.
class ContentTable {
 public:
  explicit ContentTable(const TableSchema& schema) : schema_(&schema) {}

  const TableSchema& Schema() const { return *schema_; }
  const std::vector<std::shared_ptr<ContentItem>>& Rows() const { return rows_; }

  /// Null on a miss; 0 is an id like any other.
  ContentItem* Find(int32_t id) const;

  void Reserve(size_t count);
  /// Appends the row under its own id; throws `std::invalid_argument` when that is taken.
  void Add(std::shared_ptr<ContentItem> row);

  /// For patches of bound content: the row under `id`. A new one keeps 0 as its own id.
  ContentItem& FindOrCreate(int32_t id);
  /// For patches of bound content; nothing on a miss.
  void Remove(int32_t id);

 private:
  void Add(int32_t id, std::shared_ptr<ContentItem> row);

  const TableSchema* schema_;
  std::vector<std::shared_ptr<ContentItem>> rows_;
  RowIndex index_;
};

/// A table seen as rows of `T`. It iterates in the order of the content file.
template <class T>
class RowMap {
 public:
  struct Iterator {
    using iterator_category = std::forward_iterator_tag;
    using value_type = RowRef<T>;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = RowRef<T>;

    RowRef<T> operator*() const { return static_cast<const T*>(at->get()); }
    Iterator& operator++() { return *this = {at + 1}; }
    Iterator operator++(int) { return {at++}; }
    bool operator==(const Iterator&) const = default;

    const std::shared_ptr<ContentItem>* at = nullptr;
  };

  /// Null is an empty table.
  explicit RowMap(std::shared_ptr<const ContentTable> table = {}) : table_(std::move(table)) {}

  size_t size() const { return table_ ? table_->Rows().size() : 0; }
  bool empty() const { return size() == 0; }
  Iterator begin() const { return {table_ ? table_->Rows().data() : nullptr}; }
  Iterator end() const { return {begin().at + size()}; }

  /// Empty on a miss.
  RowRef<T> Find(int32_t id) const {
    return static_cast<const T*>(table_ ? table_->Find(id) : nullptr);
  }
  bool Contains(int32_t id) const { return table_ && table_->Find(id); }

 private:
  std::shared_ptr<const ContentTable> table_;
};

}  // namespace zavudu
