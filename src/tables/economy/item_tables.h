#pragma once

#include <string>

#include "tables/row_types.h"

namespace zavudu {

struct ItemFxEntry : ContentItemLink {
  static const TableSchema& Schema();

  ContentLink<EffectsEntry> Fx;
  ContentLink<ItemEntry> Item;
};

/// Anything that is worn or held: a weapon, a skin, a hat, a body or a rig.
struct ItemEntry : ContentItem {
  static const TableSchema& Schema();

  ContentLink<AimSightEntry> AimSights;
  ContentLink<AnimationsEntry> Animation;
  /// Always put on together with this one.
  ContentLink<ItemEntry> ConnectedItem;
  ContentLink<ItemTypesEntry> ItemType;
  ContentLink<ItemModelEntry> ModelId;
  ContentLink<ProjectileTypeEntry> ProjectileType;
  ContentLink<SlotsEntry> Slot;
  /// None leaves the wearer's surface as it is.
  ContentLink<SurfaceTypeEntry> SurfaceType;
  ContentLinks<ItemStatsEntry> Stats{*this};
  ContentLinksGeneric<EffectsEntry> Fx{*this, typeid(ItemFxEntry)};
};

struct ItemStatsEntry : ContentItemLink {
  static const TableSchema& Schema();

  /// The armoury shows no bar for it.
  Flag Infinity;
  ContentLink<ItemEntry> Item;
  ContentLink<GameStatsEntry> Stat;
  /// Added to the wearer's initial value.
  float Value = 0;
};

struct ItemTypesEntry : ContentItem {
  static const TableSchema& Schema();

  std::string AdminTitle;
  ContentLink<SpritesEntry> Icon;
  std::string TechTitle;
};

/// Where an item is worn. In a slot mask it is the bit `1 << Id`.
struct SlotsEntry : ContentItem {
  static const TableSchema& Schema();

  /// Its item is the mob's rig.
  Flag Rig;
  std::string TechTitle;
};

/// The items from which a generated mob is dressed.
struct ItemsSetsEntry : ContentItem {
  static const TableSchema& Schema();

  std::string AdminTitle;
  ContentLinks<ItemsSetItemsEntry> Items{*this};
};

struct ItemsSetItemsEntry : ContentItemLink {
  static const TableSchema& Schema();

  /// Hex colours between ";". A vertex takes the one that its blue value indexes.
  std::string ColorScheme;
  ContentLink<ItemEntry> Item;
  ContentLink<ItemsSetsEntry> ParentSet;
};

}  // namespace zavudu
