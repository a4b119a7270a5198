#pragma once

#include <map>
#include <optional>
#include <string>

#include "tables/row_types.h"

namespace zavudu {

/// The bits of `ShopItemsEntry::Platforms`.
struct ShopContentPlatform {
  enum : int32_t { None = 0, Android = 1, iOS = 2 };
};

/// The ids of `ShopItemLabelTypesEntry`.
enum class ShopItemLabelTypesEnum : int32_t {
  None = 0,
  Title = 1,
  Description = 2,
  AdditionalText = 3,
  ButtonLabel = 4
};

/// What the shop, the offers and the subscriptions sell. The `Index` of its part rows names a
/// purchase option, or a slot of its widget.
struct ShopItemsEntry : ContentItem {
  static const TableSchema& Schema();

  /// Whether it is sold on this build's platform.
  bool CheckPlatform() const;
  /// The bonus of each purchase option; of two rows with one index, the later. Built on the first
  /// call and kept. Main thread.
  const std::map<int32_t, RowRef<BonusEntry>>& BonusesByIndex() const;

  std::string AdminTitle;
  /// Can be bought more than once.
  Flag Consumable;
  ContentLink<SpritesEntry> MainImage;
  /// A request for it opens the shop, and not the offers window.
  Flag OpenInShop;
  int32_t Platforms = 0;
  ContentLink<HeaderResourcesStateEntry> ResourcesState;
  Flag Subscription;
  std::string TemplateName;
  ContentLinks<ShopItemBonusesEntry> Bonuses{*this};
  ContentLinks<ShopItemInappsEntry> Inapps{*this};
  ContentLinks<ShopItemLabelEntry> Label{*this};
  ContentLinks<ShopItemPriceEntry> Price{*this};
  ContentLinks<ShopItemTimerEntry> Timer{*this};

 private:
  mutable std::optional<std::map<int32_t, RowRef<BonusEntry>>> bonusesByIndex_;
};

struct ShopItemBonusesEntry : ContentItemLink {
  static const TableSchema& Schema();

  ContentLink<BonusEntry> Bonus;
  /// When above 0, the widget also shows each count divided by it.
  float BonusMultiplier = 0;
  /// A subscription's daily reward; its other rows are granted once.
  Flag BySubscription;
  int32_t Index = 0;
  ContentLink<ShopItemsEntry> ShopItem;
};

struct ShopItemPriceEntry : ContentItemLink {
  static const TableSchema& Schema();

  /// The reward type in ad statistics; empty means "shop_item".
  std::string AdsTrigger;
  int32_t Index = 0;
  ContentLink<MoneyBatchEntry> Price;
  ContentLink<ShopItemsEntry> ShopItem;
};

/// A cool-down after a purchase.
struct ShopItemTimerEntry : ContentItemLink {
  static const TableSchema& Schema();

  int32_t Index = 0;
  ContentLink<ShopItemsEntry> ShopItem;
  /// It lasts until the next day, and `Timer` does not count.
  Flag TillReset;
  /// Seconds.
  int32_t Timer = 0;

  /// Seconds from `now` until an item last bought at `lastPurchase` may be bought again: to the
  /// next daily reset for a till-reset row bought on the current day, else to `Timer` seconds after
  /// the purchase; never below 0.
  int32_t SecondsLeft(int32_t now, int32_t lastPurchase) const;
};

struct ShopItemLabelEntry : ContentItemLink {
  static const TableSchema& Schema();

  std::string Text() const { return GetLocale("text"); }
  std::optional<std::string> TryGetText() const { return TryGetLocale("text"); }

  int32_t Index = 0;
  ContentLink<ShopItemsEntry> ShopItem;
  ContentLink<ShopItemLabelTypesEntry> ShopItemLabelType;
};

struct ShopItemLabelTypesEntry : ContentItem {
  static const TableSchema& Schema();

  std::string AdminTitle;
  std::string TechTitle;
};

/// A way to buy the item for real money.
struct ShopItemInappsEntry : ContentItemLink {
  static const TableSchema& Schema();

  /// None means always.
  ContentLink<ConditionalObjectsEntry> Condition;
  ContentLink<InappsEntry> Inapp;
  /// Its store price is shown crossed out.
  ContentLink<ShopItemInappsEntry> InappToCompare;
  int32_t Index = 0;
  /// Shown in the discount label; also the factor of the crossed-out price.
  float OldPrice = 0;
  ContentLink<ShopItemsEntry> ShopItem;
  /// Above 0, the seconds that the row lasts as a discount.
  int32_t Timer = 0;
};

}  // namespace zavudu
