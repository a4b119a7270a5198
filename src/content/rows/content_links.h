#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "content/rows/content_link.h"
#include "engine/base/tracked.h"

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
/// In the second form a link row whose target is missing leaves an empty item. A change of the
/// bound content builds the lists anew; the lists handed out before stay readable until the frame
/// ends, so a loop over them survives a patch or a language change that it causes.
template <class TItem, class TLink = TItem>
class ContentLinks : public IContentLinks {
 public:
  using IContentLinks::IContentLinks;

  const std::vector<RowRef<TItem>>& Items() const { return Build().items; }
  const std::vector<RowRef<TLink>>& Links() const { return Build().links; }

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
  struct Lists : engine::Tracked {
    std::vector<RowRef<TLink>> links;
    std::vector<RowRef<TItem>> items;
  };

  const Lists& Build() const {
    if (!TakeStale() && lists_) return *lists_;
    auto lists = std::make_unique<Lists>();
    for (const ContentItemLink* link : FindLinks(typeid(TLink))) {
      lists->links.emplace_back(static_cast<const TLink*>(link));
      if constexpr (std::is_same_v<TItem, TLink>) {
        lists->items.push_back(lists->links.back());
      } else {
        lists->items.push_back(ContentLink<TItem>(link->target()).Entry());
      }
    }
    if (lists_)
      engine::Retire(std::exchange(lists_, std::move(lists)));
    else
      lists_ = std::move(lists);
    return *lists_;
  }

  mutable std::unique_ptr<Lists> lists_;
};

}  // namespace zavudu
