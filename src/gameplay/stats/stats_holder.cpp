/*
 * Keeps stats by id and creates them on demand, either from the content's default or from the
 * first amount added. Merging another holder and adding a scale table both go through
 * `AddInitialValue`.
 */
#include "gameplay/stats/stats_holder.h"

#include "assets/scale_tables/scale_table_model.h"
#include "content/store/content.h"
#include "foundation/text/tabbed_string_builder.h"
#include "tables/battle/stat_tables.h"

namespace zavudu {

StatModel& StatsHolder::GetStat(int32_t statId) { return *GetSharedStat(statId); }

std::shared_ptr<StatModel> StatsHolder::GetSharedStat(int32_t statId) {
  // `operator[]` inserts an empty pointer on a miss; it is filled at once, so no null entry stays
  // in the map.
  std::shared_ptr<StatModel>& stat = Stats[statId];
  if (!stat) {
    const RowRef<GameStatsEntry> row = content_ ? content_->Get<GameStatsEntry>(statId) : nullptr;
    stat = std::make_shared<StatModel>(statId, row ? row->DefaultValue : 0.0f, content_);
  }
  return stat;
}

const StatModel* StatsHolder::TryGetStat(int32_t statId) const {
  const auto found = Stats.find(statId);
  return found == Stats.end() ? nullptr : found->second.get();
}

void StatsHolder::AddInitialValue(int32_t statId, float amount) {
  std::shared_ptr<StatModel>& stat = Stats[statId];
  if (!stat) {
    // The amount replaces the row's `DefaultValue` here; it is not added to it.
    stat = std::make_shared<StatModel>(statId, amount, content_);
    return;
  }
  // Adds to the current value, not the initial one: 60 of 100 plus 20 makes both 80.
  stat->SetInitialValue(stat->Value() + amount);
}

void StatsHolder::AddStats(const StatsHolder& other) {
  for (const auto& [id, stat] : other.Stats) AddInitialValue(id, stat->Value());
}

void StatsHolder::AddFromScaleTable(const ScaleTableModel& table, int32_t level) {
  for (const auto& [statId, row] : table.GetMap<GameStatsEntry>())
    AddInitialValue(statId, row->GetClamped(level));
}

void StatsHolder::Report(TabbedStringBuilder& builder) const {
  builder.OpenBlock();
  for (const auto& [id, stat] : Stats) builder.AppendLine(stat->ReportLine());
  builder.CloseBlock();
}

}  // namespace zavudu
