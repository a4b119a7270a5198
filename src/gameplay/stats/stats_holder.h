#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "gameplay/stats/stat_model.h"

namespace zavudu {

class ScaleTableModel;
class TabbedStringBuilder;

/// The stats of one mob or gun by "game_stats" row id. Stats are shared: views and bars keep them.
class StatsHolder {
 public:
  explicit StatsHolder(std::shared_ptr<const Content> content = nullptr)
      : content_(std::move(content)) {}

  /// Created on a miss with the row's `DefaultValue`, 0 without a row, and kept.
  StatModel& GetStat(int32_t statId);
  std::shared_ptr<StatModel> GetSharedStat(int32_t statId);
  /// Null on a miss; creates nothing.
  const StatModel* TryGetStat(int32_t statId) const;

  /// Creates the stat with `amount`, or makes the fixed sum of its value and `amount` both its
  /// value and its initial value, silently.
  void AddInitialValue(int32_t statId, float amount);
  /// `AddInitialValue` of each of `other`'s stats with its current value.
  void AddStats(const StatsHolder& other);

  /// `AddInitialValue` of each line of `table` bound to a "game_stats" row, with its value at the
  /// 1-based `level`, clamped at the table's ends.
  void AddFromScaleTable(const ScaleTableModel& table, int32_t level);

  /// Opens a block, writes one line for each stat, closes the block.
  void Report(TabbedStringBuilder& builder) const;

  std::map<int32_t, std::shared_ptr<StatModel>> Stats;

 private:
  std::shared_ptr<const Content> content_;
};

}  // namespace zavudu
