#include "meta/items/specific_item_stats_helper.h"

#include <map>

#include "content/store/content.h"
#include "core/context/context.h"
#include "gameplay/stats/stats_holder.h"
#include "tables/battle/weapon_tables.h"
#include "tables/economy/item_tables.h"

namespace zavudu {

void SpecificItemStatsHelper::TryApplyStat(Context& context, const ItemEntry& item,
                                           StatsHolder& stats, int32_t weaponItemType) {
  const std::shared_ptr<const Content> content = context.FindContent();
  if (!content) return;
  std::map<int32_t, RowRef<SpecificWeaponStatsEntry>> specificStats;
  for (const RowRef<SpecificWeaponStatsEntry>& row : content->GetSorted<SpecificWeaponStatsEntry>())
    specificStats[row->SpecificStat.Id()] = row;
  for (const RowRef<ItemStatsEntry>& stat : item.Stats) {
    if (!stat) continue;
    const auto found = specificStats.find(stat->Stat.Id());
    if (found != specificStats.end() && found->second->ItemType.Id() == weaponItemType)
      stats.AddInitialValue(found->second->MainStat.Id(), stat->Value);
  }
}

}  // namespace zavudu
