#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <typeinfo>

#include "content/rows/content_item.h"

namespace zavudu {

/// Thrown when an empty `RowRef`, or a link without a row, is used.
class MissingRowError : public std::logic_error {
 public:
  MissingRowError(const std::type_info& type, int32_t id);
};

/// A row of `T`, or none. It keeps the row alive past a reload of the content, and throws
/// `MissingRowError` on `->` or `*` when empty. A forward declaration is enough for a member.
template <class T>
class RowRef {
 public:
  RowRef() = default;
  RowRef(std::nullptr_t) {}
  RowRef(const T* row) : row_(row ? row->shared_from_this() : nullptr) {}
  RowRef(const T& row) : RowRef(&row) {}
  template <class U>
  requires std::convertible_to<U*, T*> RowRef(const RowRef<U>& other) : RowRef(other.Get()) {}

  /// Null when empty.
  const T* Get() const { return static_cast<const T*>(row_.get()); }
  explicit operator bool() const { return row_ != nullptr; }
  /// 0 when empty.
  int32_t Id() const { return row_ ? row_->Id : 0; }

  const T& operator*() const { return *operator->(); }
  const T* operator->() const {
    if (!row_) throw MissingRowError(typeid(T), 0);
    return Get();
  }

  /// The same row object, not merely the same id.
  bool operator==(const RowRef&) const = default;

 private:
  std::shared_ptr<const ContentItem> row_;
};

}  // namespace zavudu
