#pragma once

#include <string>

#include "tables/row_types.h"

namespace zavudu {

struct ZavuduMobItemsEntry : ContentItemLink {
  static const TableSchema& Schema();

  ContentLink<ItemEntry> Item;
  ContentLink<ZavuduMobsEntry> Mob;
};

/// An enemy or a hero. For a hero, `Id` is also its key in the player model.
struct ZavuduMobsEntry : ContentItem {
  static const TableSchema& Schema();

  std::string AdminTitle;
  ContentLink<MobBehaviorEntry> Behavior;
  /// The hero is never offered for a trial.
  Flag CantTry;
  Flag DisappearsAfterDeath;
  /// Unscaled seconds from death to removal.
  float DisappearsAfterDeathDelay = 0;
  /// For a spawned mob that has no variant set.
  ContentLink<MobsAdditionsEntry> MobAdditions;
  /// The variants from which a spawned mob is drawn.
  ContentLink<MobsSetsEntry> MobsSet;
  ContentLink<MobTypesEntry> MobType;
  ContentLink<NavMeshAgentEntry> NavMeshAgent;
  ContentLink<SpritesEntry> Portrait;
  ContentLink<SpritesEntry> PortraitIcon;
  /// Stat values by level.
  ContentLink<ScaleTableEntry> ScaleTable;
  ContentLinks<ZavuduMobEffectsEntry> Effects{*this};
  ContentLinksGeneric<ItemEntry> Items{*this, typeid(ZavuduMobItemsEntry)};
  ContentLinks<ZavuduMobLevelsEntry> Levels{*this};
};

/// A step of a hero's upgrade path. The steps of a hero run in the order of their ids.
struct ZavuduMobLevelsEntry : ContentItemLink {
  static const TableSchema& Schema();

  /// The first hero level at which the step applies.
  int32_t Level = 0;
  ContentLink<ZavuduMobsEntry> Mob;
  /// None: `MobUpgradeMoney` of the shared settings.
  ContentLink<MoneyEntry> Money;
  int32_t Price = 0;
  /// None keeps the rank of the step before.
  ContentLink<ZavuduMobRanksEntry> Rank;
};

struct ZavuduMobRanksEntry : ContentItem {
  static const TableSchema& Schema();

  ContentLink<SpritesEntry> Icon;
};

struct ZavuduMobEffectsEntry : ContentItemLink {
  static const TableSchema& Schema();

  ContentLink<EffectsEntry> Effect;
  ContentLink<ZavuduMobsEntry> Mob;
  ContentLink<MomentsEntry> Moment;
};

/// The variants of a mob, or the heroes of a chapter.
struct MobsSetsEntry : ContentItem {
  static const TableSchema& Schema();

  std::string AdminTitle;
  ContentLinks<MobsSetMobsEntry> Mobs{*this};
};

struct MobsSetMobsEntry : ContentItemLink {
  static const TableSchema& Schema();

  /// Not read: a generated mob takes its items from `MobAdditions`.
  ContentLink<ItemsSetsEntry> ItemsSet;
  ContentLink<MobsAdditionsEntry> MobAdditions;
  ContentLink<MobsSetsEntry> ParentSet;
  ContentLink<ZavuduMobsEntry> ZavuduMob;
};

/// What a spawned mob gets on top of its row.
struct MobsAdditionsEntry : ContentItem {
  static const TableSchema& Schema();

  std::string AdminTitle;
  ContentLink<AvatarAnglesEntry> AvatarAngles;
  /// Its hits pass the safe time that a team has after a hit.
  Flag IgnoreInvulnerability;
  ContentLink<ItemsSetsEntry> ItemsSet;
};

struct MobTypesEntry : ContentItem {
  static const TableSchema& Schema();

  std::string AdminTitle;
  /// On the health bar.
  ContentLink<SpritesEntry> BattleIcon;
  /// For a head shot or an explosion kill.
  ContentLink<MoneyBatchEntry> BonusKillReward;
  ContentLink<SpritesEntry> Icon;
  ContentLink<SpritesEntry> IconObjective;
  ContentLink<MoneyBatchEntry> KillReward;
  Flag LevelBoss;
  /// No level target: left out of kill counts and of the enemy limit.
  Flag Optional;
  int32_t Sort = 0;
  std::string TechTitle;
};

}  // namespace zavudu
