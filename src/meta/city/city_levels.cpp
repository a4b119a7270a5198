/*
 * Turns price rows into buildings and paid units into levels.
 */
#include "meta/city/city_levels.h"

#include "tables/levels/city_tables.h"

namespace zavudu {

int32_t LevelFromUnits(const PriceGroup& prices, int32_t units) {
  for (size_t index = 0; index < prices.size(); ++index) {
    const int32_t price = prices[index]->PriceHummer;
    // Units left over do not count towards a level: prices 3, 5 and 4 with 7 units give level 1,
    // with 8 units level 2.
    if (units < price) return static_cast<int32_t>(index);
    if (units == price) return static_cast<int32_t>(index + 1);
    units -= price;
  }
  return static_cast<int32_t>(prices.size());
}

std::vector<PriceGroup> SplitPriceGroups(const std::vector<RowRef<BuildingPriceEntry>>& rows) {
  std::vector<PriceGroup> groups(1);
  for (const RowRef<BuildingPriceEntry>& row : rows) {
    groups.back().push_back(row);
    if (row->MaxLevel) groups.emplace_back();
  }
  return groups;
}

}  // namespace zavudu
