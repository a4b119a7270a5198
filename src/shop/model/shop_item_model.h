#pragma once

#include <memory>

#include "core/context/disposable_list.h"
#include "core/events/event.h"
#include "model/schema/shop_models.h"
#include "tables/economy/shop_tables.h"

namespace zavudu {

class Context;
class ISharedModelManager;
class ITimeManager;

/// One inner item row of the shop, read through the player model on every access.
class ShopItemModel final : public DisposableList {
 public:
  static constexpr const char* VIEWED_STATUS_KEY = "SHOP_ITEM_VIEWED_";

  ShopItemModel(Context& context, RowRef<ShopInnerItemsEntry> entry);

  const RowRef<ShopInnerItemsEntry>& Entry() const { return entry_; }
  /// The record of the shop item, or null before its first purchase or offer. Fetched anew each
  /// time, since a purchase or an offer may replace it.
  std::shared_ptr<ShopItemSharedModel> SharedModel() const;
  bool Bought() const;
  /// Shown and purchasable: consumable, or neither bought nor granting only items that the player
  /// owns; and its condition holds.
  bool Active() const;
  /// True without a condition, or when the linked row is missing.
  bool CheckCondition() const;

  /// Keyed by the inner row's id, so an item moved to another row is new again.
  bool ViewedStatus() const;
  void SetViewedStatus(bool viewed);
  /// Also raises `ViewedStatusChanged` when it was viewed already.
  void SetViewed();

  Event<bool> ViewedStatusChanged;

 private:
  std::string ViewedKey() const;

  Context* context_;
  Ref<ISharedModelManager> manager_;
  Ref<ITimeManager> timeManager_;
  RowRef<ShopInnerItemsEntry> entry_;
};

}  // namespace zavudu
