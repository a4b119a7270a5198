/*
 * Declares a mob row and the two link rows that give it effects and items; a link row names its
 * mob, and the mob's collections look from the other side.
 */
#pragma once

#include <string>

#include "tables/row_types.h"

namespace zavudu {

/// Carried by the content file; the game spawns its mobs from `ZavuduMobsEntry`.
struct MobsEntry : ContentItem {
  static const TableSchema& Schema();

  std::string AdminTitle;
  ContentLink<MobBehaviorEntry> Behavior;
  ContentLink<MobTypesEntry> MobType;
  ContentLink<NavMeshAgentEntry> NavMeshAgent;
  // Takes two types, the rows to list and the link rows that lead to them. `Effects` takes one, as
  // it lists its link rows directly.
  ContentLinks<ItemEntry, MobItemsEntry> Items{*this};
  ContentLinks<MobEffectsEntry> Effects{*this};
};

struct MobEffectsEntry : ContentItemLink {
  static const TableSchema& Schema();

  ContentLink<EffectsEntry> Effect;
  ContentLink<MobsEntry> Mob;
  ContentLink<MomentsEntry> Moment;
};

struct MobItemsEntry : ContentItemLink {
  static const TableSchema& Schema();

  ContentLink<ItemEntry> Item;
  ContentLink<MobsEntry> Mob;
};

}  // namespace zavudu
