#pragma once

#include <optional>
#include <string>

#include "tables/row_types.h"

namespace zavudu {

/// Only row 1 is read.
struct ShopEntry : ContentItem {
  static const TableSchema& Schema();

  std::string AdminTitle;
  ContentLinks<ShopInnerItemsEntry> InnerItems{*this};
  ContentLinks<ShopTitlesEntry> Titles{*this};
};

/// Puts a shop item into the slot `Index` of the shop window.
struct ShopInnerItemsEntry : ContentItemLink {
  static const TableSchema& Schema();

  /// None means always.
  ContentLink<ConditionalObjectsEntry> Condition;
  int32_t Index = 0;
  ContentLink<ShopEntry> Shop;
  ContentLink<ShopItemsEntry> ShopItem;
};

struct ShopTitlesEntry : ContentItemLink {
  static const TableSchema& Schema();

  std::string Text() const { return GetLocale("text"); }
  std::optional<std::string> TryGetText() const { return TryGetLocale("text"); }

  int32_t Index = 0;
  ContentLink<ShopEntry> Shop;
};

/// Only row 1 is read.
struct ShopSettingsEntry : ContentItem {
  static const TableSchema& Schema();

  ContentLink<SoundGroupsEntry> FinishPurchaseSound;
};

/// Presents a shop item from the time that one set of conditions holds until another does.
struct OffersEntry : ContentItem {
  static const TableSchema& Schema();

  std::string ButtonTitle() const { return GetLocale("button_title"); }
  std::optional<std::string> TryGetButtonTitle() const { return TryGetLocale("button_title"); }

  ContentLink<ConditionalObjectsEntry> AcivationConditionalObject;
  std::string AdminTitle;
  ContentLink<ConditionalObjectsEntry> DeacivationConditionalObject;
  ContentLink<SpritesEntry> Icon;
  ContentLink<ShopItemsEntry> ShopItem;
  Flag ShowButton;
  /// May pop up when a level starts, once a day.
  Flag ShowOnStart;
  int32_t Sort = 0;
};

/// A product of the application stores.
struct InappsEntry : ContentItem {
  static const TableSchema& Schema();

  std::string AdminTitle;
  std::string AppstoreId;
  std::string GoogleplayId;
  /// "Consumable", "NonConsumable" or "Subscription".
  std::string ProductType;
};

/// What the sandbox store of development builds sells an in-app row for. Stores' test modes sell
/// every product; release builds read no row of this table.
struct SandboxProductsEntry : ContentItem {
  static const TableSchema& Schema();

  ContentLink<InappsEntry> Inapp;
  /// As a store writes it, with its currency sign: "$4.99".
  std::string LocalizedPrice;
  float Price = 0;
  /// ISO 4217.
  std::string CurrencyCode;
  /// How long a bought subscription runs; 0 for other products.
  int32_t SubscriptionSeconds = 0;
};

}  // namespace zavudu
