#pragma once

#include <string>

#include "tables/ids/level_ids.h"
#include "tables/row_types.h"

namespace zavudu {

/// One level to play, or just played. The levels providers make it; it is never saved.
struct LevelArgs {
  bool isLastLevel() const { return levelIndex >= totalLevels - 1; }

  GameStateEnum type = GameStateEnum::None;
  /// Campaign only.
  RowRef<ChapterLevelsEntry> chapterLevel{};
  /// Contracts only.
  RowRef<ContractTypesEntry> contractType{};
  RowRef<LevelSceneEntry> sceneEntry{};
  /// From 1, counting repeated chapters.
  int32_t chapterNumber = 0;
  /// The id of the contract's slot.
  int32_t contractIndex = 0;
  /// From 0, within the chapter or contract; for a city, the city's index.
  int32_t levelIndex = 0;
  /// The seed of what the level generates.
  int32_t hash = 0;
  /// In the chapter or contract.
  int32_t totalLevels = 0;
  /// The chapter is a repeat.
  bool looped = false;
  /// A defeat also pays what was collected.
  bool rewardOnFail = false;
  /// The progress widget shows rewards.
  bool rewardOnLevels = false;
  std::string title{};
  /// From 0, over all chapters.
  int32_t globalLevelIndex = 0;
  int32_t recommendedShields = 0;
  /// Above 0, the limit of enemies at once, in place of the content's.
  int32_t maxMob = 0;
};

}  // namespace zavudu
