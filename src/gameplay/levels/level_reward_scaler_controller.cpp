/*
 * Multiplies a reward in place by the currency lines of the chapter scale table, which
 * `ChaptersScaleHolder` finds and evaluates.
 */
#include "gameplay/levels/level_reward_scaler_controller.h"

#include "gameplay/levels/chapters_scale_holder.h"
#include "model/money/money_batch.h"
#include "tables/economy/money_tables.h"

namespace zavudu {

void LevelRewardScalerController::Initialize() {
  scaleHolder_ = GetSharedObject<ChaptersScaleHolder>();
}

// Each call multiplies anew, so a reward should pass through once: a factor of 1.5 applied twice
// scales it by 2.25.
void LevelRewardScalerController::TryModifyReward(MoneyBatch& reward) const {
  const auto* values = scaleHolder_ ? scaleHolder_->GetValues<MoneyEntry>() : nullptr;
  if (!values) return;
  for (const auto& [currency, row] : *values) {
    if (reward.Values.Contains(currency))
      reward.Multiply(currency, scaleHolder_->GetCurrentScaleValue(*row));
  }
}

}  // namespace zavudu
