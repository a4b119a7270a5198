#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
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
  /// A copy has the same master, and is built and edited on its own.
  IContentLinks(const IContentLinks&) = default;
  IContentLinks& operator=(const IContentLinks&) = delete;
  virtual ~IContentLinks() = default;

  /// The link rows of the list; empty when it has none.
  virtual std::vector<const ContentItem*> ContentItems() const = 0;

 protected:
  /// True once after each change of the bound content.
  bool TakeStale() const;
  /// The master's rows in that link table, in row order.
  std::vector<const ContentItemLink*> FindLinks(const std::type_info& linkType) const;
  /// Row order.
  static bool Before(const ContentItem* a, const ContentItem* b);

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
///
/// A row's own lists are read-only. To change a list, copy it (`auto stops = route->Stops;`) and
/// edit the copy: the row keeps its list, and an edited copy keeps its edits over content changes
/// until `Reset`.
template <class TItem, class TLink = TItem>
class ContentLinks : public IContentLinks {
  static constexpr bool kDirect = std::is_same_v<TItem, TLink>;

 public:
  explicit ContentLinks(const ContentItem& master) : IContentLinks(master) {}
  ContentLinks(const ContentLinks& other)
      : IContentLinks(other),
        linkType_(other.linkType_),
        lists_(other.lists_ ? std::make_unique<Lists>(*other.lists_) : nullptr),
        edited_(other.edited_) {}

  /// The first form: the link rows. The second: the targets, one for each link row, in link order.
  const std::vector<RowRef<TItem>>& Items() const {
    Lists& lists = Current();
    if (lists.cachedItems) return lists.items;
    lists.cachedItems = true;
    if constexpr (kDirect) {
      for (const ContentItemLink* link : FindLinks(LinkType()))
        lists.items.emplace_back(static_cast<const TLink*>(link));
    } else {
      for (const RowRef<TLink>& link : Links())
        lists.items.push_back(ContentLink<TItem>(link->target()).Entry());
    }
    return lists.items;
  }

  /// The link rows of the master, in row order; in the first form the same as `Items`.
  const std::vector<RowRef<TLink>>& Links() const {
    if constexpr (kDirect) {
      return Items();
    } else {
      Lists& lists = Current();
      if (lists.cachedLinks) return lists.links;
      lists.cachedLinks = true;
      for (const ContentItemLink* link : FindLinks(LinkType()))
        lists.links.emplace_back(static_cast<const TLink*>(link));
      return lists.links;
    }
  }

  /// The number of link rows: of items in the first form.
  int32_t Count() const { return static_cast<int32_t>(Links().size()); }
  bool HasItems() const { return Count() != 0; }
  bool NotEmpty() const { return HasItems(); }
  bool NullOrEmpty() const { return Count() == 0; }
  /// Whether the list has been built or set: its items in the first form, its links in the second.
  bool Cached() const {
    const Lists& lists = Current();
    return kDirect ? lists.cachedItems : lists.cachedLinks;
  }

  /// By position; throws `std::out_of_range` beyond the list.
  const RowRef<TItem>& operator[](int32_t index) const { return Items().at(index); }
  auto begin() const { return Items().begin(); }
  auto end() const { return Items().end(); }

  /// The first item with that row id; empty on a miss.
  RowRef<TItem> TryGetValue(int32_t id) const {
    if (!HasItems()) return {};
    for (const RowRef<TItem>& item : Items()) {
      if (item && item.Id() == id) return item;
    }
    return {};
  }

  std::vector<const ContentItem*> ContentItems() const override {
    std::vector<const ContentItem*> rows;
    for (const RowRef<TLink>& link : Links()) rows.push_back(link.Get());
    return rows;
  }

  /// Takes these as the items.
  void SetItems(std::vector<RowRef<TItem>> items) {
    Lists& lists = Edit();
    lists.items = std::move(items);
    lists.cachedItems = true;
  }

  /// The second form: takes these as the links and leaves the items. Without links, the links
  /// stay and the items become empty.
  void SetLinks(std::optional<std::vector<RowRef<TLink>>> links) requires(!kDirect) {
    Lists& lists = Edit();
    lists.cachedLinks = true;
    if (links) {
      lists.links = std::move(*links);
    } else {
      lists.items.clear();
      lists.cachedItems = true;
    }
  }

  /// Appends to the links (the items in the first form). An unbuilt list starts from nothing.
  void AddItem(const RowRef<TLink>& link) {
    Lists& lists = Edit();
    if constexpr (kDirect) {
      Append(lists.items, lists.cachedItems, link);
    } else {
      Append(lists.links, lists.cachedLinks, link);
    }
  }

  /// The second form: appends to the items. An unbuilt list starts from nothing.
  void AddItem(const RowRef<TItem>& item) requires(!kDirect) {
    Lists& lists = Edit();
    Append(lists.items, lists.cachedItems, item);
  }

  /// The first form: forgets the items and edits, to be found again on the next read.
  void Reset() requires kDirect {
    Lists& lists = Current();
    lists.items.clear();
    lists.cachedItems = false;
    edited_ = false;
  }

  /// The first form: builds the list now.
  void Cache() requires kDirect { Items(); }

  /// The first form: puts the items in row order. The second: puts the links in row order, finding
  /// them when only items were set, and the items in link order; an item that no link names stays
  /// where it is.
  void Sort();

 protected:
  ContentLinks(const ContentItem& master, const std::type_info& linkType)
      : IContentLinks(master), linkType_(&linkType) {}

 private:
  struct Lists : engine::Tracked {
    std::vector<RowRef<TLink>> links;
    std::vector<RowRef<TItem>> items;
    bool cachedLinks = false;
    bool cachedItems = false;
  };

  /// Unedited lists are built anew after a change of the bound content.
  Lists& Current() const {
    const bool stale = TakeStale();
    if (lists_ && (edited_ || !stale)) return *lists_;
    auto fresh = std::make_unique<Lists>();
    if (lists_)
      engine::Retire(std::exchange(lists_, std::move(fresh)));
    else
      lists_ = std::move(fresh);
    return *lists_;
  }

  Lists& Edit() {
    Lists& lists = Current();
    edited_ = true;
    return lists;
  }

  template <class T>
  static void Append(std::vector<RowRef<T>>& list, bool& cached, const RowRef<T>& row) {
    if (!cached) list.clear();
    cached = true;
    list.push_back(row);
  }

  void SortInLinkOrder(Lists& lists);

  const std::type_info& LinkType() const { return linkType_ ? *linkType_ : typeid(TLink); }

  /// Null for `TLink` itself.
  const std::type_info* linkType_ = nullptr;
  mutable std::unique_ptr<Lists> lists_;
  bool edited_ = false;
};

/// The second form over link rows whose class is given when the list is made:
///
///     ContentLinksGeneric<EffectsEntry> Fx{*this, typeid(ItemFxEntry)};
template <class TItem>
class ContentLinksGeneric : public ContentLinks<TItem, ContentItemLink> {
 public:
  ContentLinksGeneric(const ContentItem& master, const std::type_info& linkType)
      : ContentLinks<TItem, ContentItemLink>(master, linkType) {}
};

template <class TItem, class TLink>
void ContentLinks<TItem, TLink>::Sort() {
  Lists& lists = Edit();
  const auto before = [](const auto& a, const auto& b) { return Before(a.Get(), b.Get()); };
  if constexpr (kDirect) {
    std::ranges::stable_sort(lists.items, before);
  } else {
    if (!lists.cachedLinks && !lists.cachedItems) return;
    if (!lists.cachedLinks) Links();
    std::ranges::stable_sort(lists.links, before);
    SortInLinkOrder(lists);
  }
}

template <class TItem, class TLink>
void ContentLinks<TItem, TLink>::SortInLinkOrder(Lists& lists) {
  if (!lists.cachedItems) {
    Items();
    return;
  }
  auto& items = lists.items;
  for (size_t i = 0; i < lists.links.size() && i < items.size(); ++i) {
    const int32_t target = lists.links[i]->target();
    const auto found = std::find_if(items.begin() + i, items.end(),
                                    [&](const RowRef<TItem>& item) { return item.Id() == target; });
    if (found == items.end() || found == items.begin() + i) continue;
    std::rotate(items.begin() + i, found, found + 1);
  }
}

}  // namespace zavudu
