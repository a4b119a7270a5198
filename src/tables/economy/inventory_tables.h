#pragma once

#include <optional>
#include <string>

#include "tables/row_types.h"

namespace zavudu {

/// Something that the player may own.
struct InventoryItemEntry : ContentItem {
  static const TableSchema& Schema();

  /// Grants the item; it must yield exactly one result.
  ContentLink<BonusEntry> Bonus;
  /// Every new player has it equipped.
  Flag DefaultItem;
  Flag DontShowOnWinWindow;
  Flag FutureConent;
  Flag HideIfNotHave;
  ContentLink<InventoryTabEntry> InventoryTab;
  /// When set, the item is sold through it.
  ContentLink<OffersEntry> Offer;
  /// None is free.
  ContentLink<MoneyBatchEntry> Price;
  Flag PurchaseWindow;
  Flag PurchaseWindowIfEnoughMoney;
  /// Campaign progress from which it is shown as the coming unlock; 0 for never.
  int32_t ShowLevel = 0;
  int32_t UnlockLevel = 0;
};

/// The id is an `InventoryTabEnum`. One item is equipped in each tab.
struct InventoryTabEntry : ContentItem {
  static const TableSchema& Schema();

  std::string NewItemText() const { return GetLocale("new_item_text"); }
  std::optional<std::string> TryGetNewItemText() const { return TryGetLocale("new_item_text"); }
  std::string NewItemDescription() const { return GetLocale("new_item_description"); }
  std::optional<std::string> TryGetNewItemDescription() const {
    return TryGetLocale("new_item_description");
  }

  ContentLink<SpritesEntry> Icon;
  int32_t Sort = 0;
  std::string TechTitle;
};

/// An ownership state that a contract may demand. `ItemPresenceType` names the ids.
struct ItemPresenceTypeEntry : ContentItem {
  static const TableSchema& Schema();

  std::string AdminTitle;
  /// The order in which the types are tried when no item fits the demanded one.
  int32_t Priority = 0;
  std::string TechTitle;
};

}  // namespace zavudu
