#pragma once

#include "core/events/global_events_controller.h"
#include "tables/economy/shop_item_tables.h"

namespace zavudu {

/// A purchase short of money asks for the shop item that sells the missing currency.
struct OpenShopGlobalEvent : GlobalEvent {
  static inline RowRef<ShopItemsEntry> item;
};

/// A shop item that the shop window cannot show; the offers manager shows it on its own.
struct MissingShopItemGlobalEvent : GlobalEvent {
  static inline ContentLink<ShopItemsEntry> item;
};

/// A shop item timer has just run out.
struct UpdateShopItemGlobalEvent : GlobalEvent {};

/// Developer switches of the shop; off in release builds.
struct ShopDeveloperSettings {
  /// No offer opens by itself at level start.
  static inline bool disableOffersPresentation = false;
  /// The shop tab is never locked.
  static inline bool unlockShop = false;
};

}  // namespace zavudu
