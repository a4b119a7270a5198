#pragma once

#include <string>

#include "tables/row_types.h"

namespace zavudu {

/// Counts and pays the kills of one mob type. `LevelRewardTypes` names the ids.
struct LevelRewardTypesEntry : ContentItem {
  static const TableSchema& Schema();

  Flag Hidden;
  /// Types with the same icon share one counter.
  ContentLink<SpritesEntry> Icon;
  ContentLink<MobTypesEntry> MobType;
  Flag ShowIfZero;
  int32_t Sort = 0;
  std::string TechTitle;
};

struct ChestWithTimerEntry : ContentItem {
  static const TableSchema& Schema();

  ContentLink<ConditionalObjectsEntry> ActivationConditions;
  ContentLink<BonusEntry> Bonus;
  ContentLink<ChapterLevelsEntry> LevelToUnlock;
  int32_t Timer = 0;
};

/// The bonuses in the order in which the player opens the chests. Only row 1 is read.
struct ThreeChestsEntry : ContentItem {
  static const TableSchema& Schema();

  ContentLink<BonusEntry> FirstChest;
  ContentLink<BonusEntry> SecondChest;
  ContentLink<BonusEntry> ThirdChest;
};

}  // namespace zavudu
