#pragma once

#include <cstdint>

#include "tables/row_types.h"

namespace zavudu {

class Context;
class StatsHolder;

/// The stats that an item adds for the weapon type in the mob's hands: a "specific_weapon_stats"
/// row counts the item's `SpecificStat` as its `MainStat` while the weapon is of its `ItemType`.
class SpecificItemStatsHelper {
 public:
  /// Adds to `stats` the main stat of each of the item's stats that has a row of that weapon type.
  /// The rows are taken by specific stat, a later row of the same specific stat winning, and read
  /// on each call: a deploy loaded anew refills the same content store.
  static void TryApplyStat(Context& context, const ItemEntry& item, StatsHolder& stats,
                           int32_t weaponItemType);
};

}  // namespace zavudu
