#pragma once

#include <string>

#include "tables/row_types.h"

namespace zavudu {

/// A currency.
struct MoneyEntry : ContentItem {
  static const TableSchema& Schema();

  /// The header hides it until the player has received some.
  Flag HideBeforeReceive;
  ContentLink<SpritesEntry> Icon;
  Flag IsHard;
  ContentLink<ItemModelEntry> ModelId;
  /// For rolled amounts that have the lowest rarity.
  ContentLink<RarityEntry> Rarity;
  /// Where to buy more.
  ContentLink<ShopItemsEntry> ShopItem;
  int32_t Sort = 0;
  std::string TechTitle;
  /// At 0 or less the header widget keeps its own width.
  int32_t WidgetWidth = 0;
};

/// A price or a reward.
struct MoneyBatchEntry : ContentItem {
  static const TableSchema& Schema();

  std::string AdminTitle;
  /// Paid by watching an ad.
  Flag ForAds;
  ContentLinks<MoneyBatchElementEntry> Element{*this};
};

struct MoneyBatchElementEntry : ContentItemLink {
  static const TableSchema& Schema();

  int32_t Amount = 0;
  ContentLink<MoneyEntry> Money;
  ContentLink<MoneyBatchEntry> MoneyBatch;
};

/// Only row 1 is read.
struct PlayerEnergySettingsEntry : ContentItem {
  static const TableSchema& Schema();

  /// Time restores energy up to this amount.
  int32_t EnergyMax = 0;
  /// Units per hour.
  float EnergyRestoreSpeed = 0;
  /// The currency that holds the energy.
  ContentLink<MoneyEntry> Money;
};

}  // namespace zavudu
