#pragma once

#include "core/context/context.h"
#include "model/money/money_batch.h"
#include "tables/row_types.h"

namespace zavudu {

class MobController;
struct DamageArgs;

/// Adds the reward of every kill that its level-reward type counts. Registered under
/// `MobKillRewardsTracker` with a level-reward type id, a subclass takes that type's place.
class MobKillRewardsTracker : public Tracked {
 public:
  virtual ~MobKillRewardsTracker() = default;

  /// Starts afresh for a level: empty reward, no kills.
  void Init(Context& context, RowRef<LevelRewardTypesEntry> entry);

  /// The row names a mob type and the target is of it.
  virtual bool ValidateReward(const DamageArgs& args);
  /// The target type's kill reward; empty without a type.
  virtual MoneyBatch GetReward(const MobController& mob);

  RowRef<LevelRewardTypesEntry> Entry;
  MoneyBatch CollectedReward;
  int32_t Counter = 0;

 protected:
  Ref<Context> context_;

 private:
  void HandleMobDamaged();

  Subscription damaged_;
};

/// The bonus of a head-shot or explosion kill of a level target (no critter), of the row's mob
/// type when it names one. Registered under 3, the level-reward type KillBonus.
class KillBonusRewardsTracker final : public MobKillRewardsTracker {
 public:
  bool ValidateReward(const DamageArgs& args) override;
  MoneyBatch GetReward(const MobController& mob) override;
};

}  // namespace zavudu
