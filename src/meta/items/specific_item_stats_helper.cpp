/*
 * Turns an item's weapon-specific stats into main stats for the weapon type asked about, using a
 * map by specific stat that is rebuilt when the content table changes.
 */
#include "meta/items/specific_item_stats_helper.h"

#include "content/store/content.h"
#include "core/context/context.h"
#include "gameplay/stats/stats_holder.h"
#include "tables/battle/weapon_tables.h"
#include "tables/economy/item_tables.h"

namespace zavudu {

SpecificItemStatsHelper::Cache SpecificItemStatsHelper::cachedSpecificStats_;

const SpecificItemStatsHelper::Cache& SpecificItemStatsHelper::SpecificStats(Context& context) {
  Cache& cache = cachedSpecificStats_;
  const std::shared_ptr<const Content> content = context.FindContent();
  const std::shared_ptr<const ContentTable> table =
      content ? content->TryGetMap(typeid(SpecificWeaponStatsEntry)) : nullptr;
  // An expired pointer locks to null, so without the first test a missing table would match it and
  // old rows would be served.
  if (table && cache.table.lock() == table) return cache;
  cache = {table, {}};
  if (!table) return cache;
  for (const RowRef<SpecificWeaponStatsEntry>& row : content->GetSorted<SpecificWeaponStatsEntry>())
    cache.rows[row->SpecificStat.Id()] = row;
  return cache;
}

// If a row maps specific stat 40 to main stat 19 for item type 2, an item with 5 of stat 40 adds 5
// to stat 19 when `weaponItemType` is 2, and nothing for other types.
void SpecificItemStatsHelper::TryApplyStat(Context& context, const ItemEntry& item,
                                           StatsHolder& stats, int32_t weaponItemType) {
  const auto& rows = SpecificStats(context).rows;
  if (rows.empty()) return;
  for (const RowRef<ItemStatsEntry>& stat : item.Stats) {
    if (!stat) continue;
    const auto found = rows.find(stat->Stat.Id());
    if (found != rows.end() && found->second->ItemType.Id() == weaponItemType)
      stats.AddInitialValue(found->second->MainStat.Id(), stat->Value);
  }
}

}  // namespace zavudu
