#pragma once

#include <cstdint>
#include <vector>

#include "tables/row_types.h"

namespace zavudu {

struct BuildingPriceEntry;

/// The levels of one building, in order: each row is the price of one level and what it adds.
using PriceGroup = std::vector<RowRef<BuildingPriceEntry>>;

/// The count of leading rows that `units` pays for in full; a unit that exactly completes a row
/// counts that row as done. 0 for no units or no rows.
int32_t LevelFromUnits(const PriceGroup& prices, int32_t units);

/// The city's price rows cut into buildings: a row with `MaxLevel` closes its group. It starts with
/// one empty group, so a city whose last row closes a group ends with an empty one.
std::vector<PriceGroup> SplitPriceGroups(const std::vector<RowRef<BuildingPriceEntry>>& rows);

}  // namespace zavudu
