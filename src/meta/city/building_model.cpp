/*
 * Derives a building's level, state and progress from the units paid in and the price rows, so a
 * change of either shows at the next call.
 */
#include "meta/city/building_model.h"

#include "model/schema/city_models.h"
#include "tables/levels/city_tables.h"

namespace zavudu {

// No progress node yet means that nothing has been paid.
int32_t BuildingModel::Units() const { return model ? model->Invest() : 0; }

int32_t BuildingModel::GetLevel(int32_t offset) const {
  return LevelFromUnits(prices, Units() + offset);
}

BuildingState BuildingModel::GetState() const {
  const int32_t level = GetLevel();
  // Tested first, so a building whose `maxLevel` is 0 reports Empty, not MaxLevel.
  if (level == 0) return BuildingState::Empty;
  return level == maxLevel ? BuildingState::MaxLevel : BuildingState::InProgress;
}

int32_t BuildingModel::GetVisualLevel() const {
  const int32_t level = GetLevel();
  if (level != 0 || activatorState != ActivatorState::Hidden) return level;
  return hiddenByTutorial ? 0 : -1;
}

std::pair<int32_t, int32_t> BuildingModel::GetProgress(int32_t offset) const {
  const int32_t level = GetLevel(offset);
  int32_t paid = Units() + offset;
  // Takes off the levels already paid for: with prices 5 and 10, 7 units are level 1 and give (2,
  // 10).
  for (int32_t done = 0; done < level; ++done) paid -= GetPrice(done);
  return {paid, GetPrice(level)};
}

int32_t BuildingModel::GetPrice(int32_t level) const {
  if (level < 0 || level >= static_cast<int32_t>(prices.size())) return 0;
  return prices[level]->PriceHummer;
}

int32_t BuildingModel::GetTotalPriceLeft(const CityProgressSharedModel* entry) const {
  int32_t total = 0;
  for (const RowRef<BuildingPriceEntry>& row : prices) total += row->PriceHummer;
  return entry ? total - entry->Invest() : total;
}

}  // namespace zavudu
