#pragma once

#include <cstdint>

#include "tables/ids/level_ids.h"
#include "tables/ids/ui_ids.h"

// The values of the game-state tree's shared variables. The numbers are stored in content rows and
// in the tree's file, so they never change.

namespace zavudu {

/// Where the current level stands: the tree's "progress".
enum class LevelProgress : int32_t { Play = 1, EndScreen = 2, Complete = 3, Idle = 4 };
constexpr const char* EnumNames(LevelProgress) { return "Play=1 EndScreen Complete Idle"; }

/// Why the level ended, which chooses the end screen: the tree's "endType".
enum class EndScreenType : int32_t {
  WinCampaign = 0,
  BossExit = 1,
  Die = 2,
  WinContract = 3,
  BuildingCompleted = 4,
  CityLeaving = 5,
  RunToPoint = 6,
};
constexpr const char* EnumNames(EndScreenType) {
  return "WinCampaign BossExit Die WinContract BuildingCompleted CityLeaving RunToPoint";
}

/// A fact that the tree can test with `CompareLogicFlag`.
enum class LogicFlag : int32_t {
  WaitingInternetConnection = 0,
  HasInternetConnection = 1,
  HasActualDeploy = 2,
  Aiming = 3,
};
constexpr const char* EnumNames(LogicFlag) {
  return "WaitingInternetConnection HasInternetConnection HasActualDeploy Aiming";
}

/// The level type, the tree's "levelType", is a `GameStateEnum` (tables/ids/level_ids.h).
constexpr const char* EnumNames(GameStateEnum) { return "None Campaign Contract Test CityBuilder"; }

/// HUD-state ids (`HudStateEnum`, tables/ids/ui_ids.h) run past the named members, so a tree names
/// them by number.

}  // namespace zavudu
