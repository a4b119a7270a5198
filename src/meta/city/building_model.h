#pragma once

#include <memory>
#include <string>
#include <utility>

#include "meta/city/city_enums.h"
#include "meta/city/city_levels.h"

namespace zavudu {

struct CityProgressSharedModel;
struct MoneySharedModel;

/// One building of the city level: its price rows, one per level, and the units paid into it.
/// Levels are never stored; they follow from `Invest` and the prices.
class BuildingModel {
 public:
  /// The level that `offset` more units would reach.
  int32_t GetLevel(int32_t offset = 0) const;
  BuildingState GetState() const;
  /// The level, except for an unbuilt building whose target is hidden: its empty plot (0) while
  /// the tutorial hides it, else nothing of it (-1).
  int32_t GetVisualLevel() const;
  /// (units paid into the current level, its price); the price is 0 at the last level.
  std::pair<int32_t, int32_t> GetProgress(int32_t offset = 0) const;
  bool NextShotIsLevelUp() const { return GetLevel(1) > GetLevel(0); }
  /// Level `level`'s price; 0 beyond the rows.
  int32_t GetPrice(int32_t level) const;
  /// The whole price less what `entry` holds; the whole price without an entry.
  int32_t GetTotalPriceLeft(const CityProgressSharedModel* entry) const;

  std::shared_ptr<CityProgressSharedModel> model;
  ActivatorState activatorState = ActivatorState::Undefined;
  PriceGroup prices;
  int32_t maxLevel = 0;
  std::shared_ptr<MoneySharedModel> money;
  bool tryAttract = false;
  int32_t index = 0;
  bool hiddenByTutorial = false;

 private:
  int32_t Units() const;
};

}  // namespace zavudu
