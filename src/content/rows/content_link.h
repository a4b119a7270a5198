#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <typeinfo>

#include "content/rows/row_ref.h"

namespace zavudu {

/// What links have in common: the id of a row, 0 for none.
class IContentLink {
 public:
  int32_t Id() const { return id_; }
  void SetId(int32_t id) { id_ = id; }

 protected:
  explicit IContentLink(int32_t id) : id_(id) {}

  const ContentItem* Find(const std::type_info& type) const;
  std::string Describe(const ContentItem* row) const;

 private:
  friend struct Column;

  int32_t id_;
};

/// A row of `T` by its id, looked up in the bound content each time it is read. It is false, and
/// throws `MissingRowError` on `->` or `*`, when the id is 0 or names no row. Links compare by id.
/// A forward declaration of `T` is enough for a member.
template <class T>
class ContentLink : public IContentLink {
 public:
  ContentLink(int32_t id = 0) : IContentLink(id) {}
  ContentLink(const RowRef<T>& row) : IContentLink(row.Id()) {}
  template <std::derived_from<ContentItem> U>
  requires std::derived_from<U, T> ContentLink(const U& row) : IContentLink(row.intKey()) {}

  /// Null without a row.
  const T* Get() const { return static_cast<const T*>(Find(typeid(T))); }
  RowRef<T> Entry() const { return Get(); }
  operator RowRef<T>() const { return Entry(); }

  bool IsNull() const { return !Get(); }
  bool NotNull() const { return Get(); }
  explicit operator bool() const { return Get(); }

  const T& operator*() const { return *operator->(); }
  const T* operator->() const {
    if (const T* row = Get()) return row;
    throw MissingRowError(typeid(T), Id());
  }

  void SetEntry(const RowRef<T>& row) { SetId(row.Id()); }
  void HidePermanently() { SetId(0); }

  bool operator==(const ContentLink& other) const { return Id() == other.Id(); }
  auto operator<=>(const ContentLink& other) const { return Id() <=> other.Id(); }

  /// The id; with `ContentMapDeveloperSettings::debug`, the row's own text.
  std::string ToString() const { return Describe(Get()); }
};

/// A link that looks its row up once and keeps the answer, even when that is "none".
template <class T>
class CachedContentLink {
 public:
  CachedContentLink(int32_t id = 0) : link_(id) {}
  CachedContentLink(ContentLink<T> link) : link_(link) {}
  CachedContentLink(const RowRef<T>& row) : link_(row), entry_(row) {}

  int32_t Id() const { return link_.Id(); }
  operator ContentLink<T>() const { return link_; }

  const RowRef<T>& Entry() const {
    if (!entry_) entry_ = link_.Entry();
    return *entry_;
  }
  const T* Get() const { return Entry().Get(); }

  bool IsNull() const { return !Get(); }
  bool NotNull() const { return Get(); }
  explicit operator bool() const { return Get(); }

  const T& operator*() const { return *operator->(); }
  const T* operator->() const {
    if (const T* row = Get()) return row;
    throw MissingRowError(typeid(T), Id());
  }

  bool operator==(const CachedContentLink& other) const { return Id() == other.Id(); }
  auto operator<=>(const CachedContentLink& other) const { return Id() <=> other.Id(); }

  std::string ToString() const { return link_.ToString(); }

 private:
  ContentLink<T> link_;
  mutable std::optional<RowRef<T>> entry_;
};

}  // namespace zavudu

template <class T>
struct std::hash<zavudu::ContentLink<T>> {
  size_t operator()(zavudu::ContentLink<T> link) const { return static_cast<size_t>(link.Id()); }
};
