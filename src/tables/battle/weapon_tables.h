#pragma once

#include <string>

#include "tables/row_types.h"

namespace zavudu {

/// What a scene is played with. The tech title is one of `WeaponTypes`.
struct WeaponTypesEntry : ContentItem {
  static const TableSchema& Schema();

  std::string AdminTitle;
  /// For a weapon that names no sight of its own.
  ContentLink<AimSightEntry> AimSights;
  /// Shown while aiming.
  ContentLink<HudStateEntry> HudState;
  /// The tab whose weapons may be used.
  ContentLink<InventoryTabEntry> InventoryTab;
  std::string TechTitle;
};

/// A weapon offered for a trial before a level.
struct WeaponTryEntry : ContentItem {
  static const TableSchema& Schema();

  /// The bonus of the inventory item on trial.
  ContentLink<BonusEntry> Bonus;
  /// Players in this test get no trial.
  ContentLink<AbTestEntry> DisableAbTest;
};

/// An item's `SpecificStat` adds to `MainStat` while the mob's weapon is of `ItemType`.
struct SpecificWeaponStatsEntry : ContentItem {
  static const TableSchema& Schema();

  ContentLink<ItemTypesEntry> ItemType;
  ContentLink<GameStatsEntry> MainStat;
  ContentLink<GameStatsEntry> SpecificStat;
};

/// The body that the player wears with a kind of weapon.
struct PlayerBodiesEntry : ContentItem {
  static const TableSchema& Schema();

  ContentLink<ItemEntry> Item;
  ContentLink<ItemTypesEntry> ItemType;
};

}  // namespace zavudu
