#pragma once

#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "content/rows/content_link.h"

namespace zavudu {

/// The part of `ContentLinks` that does not depend on the row classes.
class IContentLinks {
 public:
  explicit IContentLinks(const ContentItem& master) : master_(master) {}
  IContentLinks(const IContentLinks&) = delete;
  IContentLinks& operator=(const IContentLinks&) = delete;

 protected:
  /// True once after each change of the bound content.
  bool TakeStale() const;
  /// The master's rows in that link table, in row order.
  std::vector<const ContentItemLink*> FindLinks(const std::type_info& linkType) const;

 private:
  const ContentItem& master_;
  mutable uint64_t revision_ = 0;
};

/// The rows that belong to a master row, found on first use and in the row order of the link table.
/// It is a member of its master:
///
///     ContentLinks<ItemStatsEntry> Stats{*this};             // the link rows themselves
///     ContentLinks<EffectsEntry, ItemFxEntry> Fx{*this};     // the targets of the link rows
///
/// In the second form a link row whose target is missing leaves an empty item.
template <class TItem, class TLink = TItem>
class ContentLinks : public IContentLinks {
 public:
  using IContentLinks::IContentLinks;

  const std::vector<RowRef<TItem>>& Items() const { return Build().items_; }
  const std::vector<RowRef<TLink>>& Links() const { return Build().links_; }

  int32_t Count() const { return static_cast<int32_t>(Items().size()); }
  bool HasItems() const { return Count() != 0; }
  bool NullOrEmpty() const { return Count() == 0; }

  /// By position; throws `std::out_of_range` beyond the list.
  const RowRef<TItem>& operator[](int32_t index) const { return Items().at(index); }
  auto begin() const { return Items().begin(); }
  auto end() const { return Items().end(); }

  /// The first item with that row id; empty on a miss.
  RowRef<TItem> TryGetValue(int32_t id) const {
    for (const RowRef<TItem>& item : Items()) {
      if (item && item.Id() == id) return item;
    }
    return {};
  }

 private:
  const ContentLinks& Build() const {
    if (!TakeStale()) return *this;
    links_.clear();
    items_.clear();
    for (const ContentItemLink* link : FindLinks(typeid(TLink))) {
      links_.emplace_back(static_cast<const TLink*>(link));
      if constexpr (std::is_same_v<TItem, TLink>) {
        items_.push_back(links_.back());
      } else {
        items_.push_back(ContentLink<TItem>(link->target()).Entry());
      }
    }
    return *this;
  }

  mutable std::vector<RowRef<TLink>> links_;
  mutable std::vector<RowRef<TItem>> items_;
};

}  // namespace zavudu
