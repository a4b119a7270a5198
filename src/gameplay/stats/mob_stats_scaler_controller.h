#pragma once

#include "core/context/context_instance.h"
#include "gameplay/states/level_context.h"

namespace zavudu {

class ChaptersScaleHolder;
class StatsHolder;

/// Scales the stats of every mob but the player's by the campaign chapter. Made in each level
/// context, before the level's mobs.
class MobStatsScalerController final : public SharedObjectWithDisposeFlagCheck,
                                       public ILevelContextObject {
 public:
  /// Multiplies the initial value of each stat that the chapter scale table has a line for, and
  /// makes it the value too; nothing without a table.
  void TryModifyStats(StatsHolder& stats) const;

 protected:
  void Initialize() override;

 private:
  Ref<ChaptersScaleHolder> scaleHolder_;
};

}  // namespace zavudu
