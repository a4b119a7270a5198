/*
 * Applies the current chapter's scale to a mob's stats, reading the rows from the shared scale
 * holder.
 */
#include "gameplay/stats/mob_stats_scaler_controller.h"

#include "gameplay/levels/chapters_scale_holder.h"
#include "gameplay/stats/stats_holder.h"
#include "tables/battle/stat_tables.h"

namespace zavudu {

void MobStatsScalerController::Initialize() {
  scaleHolder_ = GetSharedObject<ChaptersScaleHolder>();
}

void MobStatsScalerController::TryModifyStats(StatsHolder& stats) const {
  const auto* values = scaleHolder_->GetValues<GameStatsEntry>();
  if (!values) return;
  for (const auto& [statId, row] : *values) {
    StatModel& stat = stats.GetStat(statId);
    // Each call scales again: with a factor of 1.5, 100 becomes 150, then 225.
    stat.SetInitialValue(stat.InitialValue() * scaleHolder_->GetCurrentScaleValue(*row));
  }
}

}  // namespace zavudu
