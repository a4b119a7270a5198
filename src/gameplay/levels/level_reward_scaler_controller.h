#pragma once

#include "core/context/context_instance.h"

namespace zavudu {

class ChaptersScaleHolder;
struct MoneyBatch;

/// Scales a level's collected reward by the campaign chapter. A service made on first request, in
/// the level context.
class LevelRewardScalerController : public SharedObjectWithDisposeFlagCheck {
 public:
  /// Multiplies each currency of `reward` that the chapter scale table has a line for; adds none.
  void TryModifyReward(MoneyBatch& reward) const;

 protected:
  void Initialize() override;

 private:
  Ref<ChaptersScaleHolder> scaleHolder_;
};

}  // namespace zavudu
