/*
 * Stores a stat as a current and an initial value, and passes each write through the sign rule
 * before it is kept or compared.
 */
#include "gameplay/stats/stat_model.h"

#include "content/store/content.h"
#include "foundation/text/format.h"
#include "tables/battle/stat_tables.h"

namespace zavudu {

StatModel::StatModel(int32_t entryId, float initialValue, std::shared_ptr<const Content> content)
    : EntryId(entryId), content_(std::move(content)) {
  value_ = initialValue_ = FixValueBySign(initialValue);
}

void StatModel::SetValue(float value, bool silent) {
  value = FixValueBySign(value);
  // Compared after the fix: a `Positive` stat at 0 that is set to -5 stays 0 and raises no event.
  if (value == value_) return;
  value_ = value;
  if (!silent) OnValueChanged.SafeInvoke(*this);
}

void StatModel::SetInitialValue(float value) { value_ = initialValue_ = FixValueBySign(value); }

std::string StatModel::ToString() const { return Format("Stat {0} value: {1}", EntryId, value_); }

std::string StatModel::ReportLine() const {
  const RowRef<GameStatsEntry> row = content_ ? content_->Get<GameStatsEntry>(EntryId) : nullptr;
  return Format("{0}: {1}", row ? row->TechTitle : ToText(EntryId), value_);
}

float StatModel::FixValueBySign(float value) const {
  // Only negative values need the row, so other writes skip the lookup.
  if (value >= 0 || !content_) return value;
  const RowRef<GameStatsEntry> row = content_->Get<GameStatsEntry>(EntryId);
  return row && row->Positive ? 0 : value;
}

}  // namespace zavudu
