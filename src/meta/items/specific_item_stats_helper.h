#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "content/rows/row_ref.h"
#include "tables/row_types.h"

namespace zavudu {

class Context;
class ContentTable;
class StatsHolder;
struct SpecificWeaponStatsEntry;

/// The stats that an item adds for the weapon type in the mob's hands: a "specific_weapon_stats"
/// row counts the item's `SpecificStat` as its `MainStat` while the weapon is of its `ItemType`.
class SpecificItemStatsHelper {
 public:
  /// Adds to `stats` the main stat of each of the item's stats that has a row of that weapon type.
  static void TryApplyStat(Context& context, const ItemEntry& item, StatsHolder& stats,
                           int32_t weaponItemType);

 private:
  /// The rows by specific stat, a later row of the same specific stat winning; built on first use
  /// and kept for the process. A deploy loaded anew, or a game restarted on a new one, brings a
  /// new table, which builds the map again.
  struct Cache {
    std::weak_ptr<const ContentTable> table;
    std::map<int32_t, RowRef<SpecificWeaponStatsEntry>> rows;
  };
  static const Cache& SpecificStats(Context& context);
  static Cache cachedSpecificStats_;
};

}  // namespace zavudu
