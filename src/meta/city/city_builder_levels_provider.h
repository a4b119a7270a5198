#pragma once

#include "gameplay/levels/levels_provider.h"

namespace zavudu {

class CityBuilderModel;

/// The level of level type 4: the player's current city. Registered under 4.
class CityBuilderLevelsProvider final : public LevelsProvider {
 public:
  std::string GetTitle(const LevelArgs& level) override { return level.title; }
  /// The city's index; the divider is not used.
  std::string GetNumberTitle(const LevelArgs& level, std::string_view divider) override;
  /// The city `offset` after the current one, round the sorted list both ways. A non-zero offset
  /// also moves the player there. The first city when the list is empty.
  LevelArgs GetLevelWithOffset(int32_t offset) override;
  void DebugSetNextLevel() override;
  void DebugSetPreviousLevel() override;

  /// The actual city, its index and whether another follows it.
  void CollectData(CityBuilderModel& model);
};

}  // namespace zavudu
