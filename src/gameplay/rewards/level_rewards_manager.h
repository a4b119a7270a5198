#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/context/context_instance.h"
#include "gameplay/rewards/mob_kill_rewards_tracker.h"

namespace zavudu {

/// Counts what the player earns by kills during a level, one tracker for each level-reward type.
/// A level service; nothing reaches the player's model before the level-complete command.
class LevelRewardsManager final : public SharedObject {
 public:
  /// The sum of every tracker's reward, scaled by the chapter; a new batch each call.
  MoneyBatch GetCollectedReward();
  /// Records the levels provider's fixed reward for the level, taken when the level ends.
  void SetFixedReward(MoneyBatch reward);
  /// The fixed reward recorded at the level's end, such as a finished contract's; empty before.
  const MoneyBatch& GetFixedReward() const { return fixedReward_; }
  /// What the level's end pays and its result shows: the collected reward plus the fixed one.
  MoneyBatch GetLevelReward();
  /// By level-reward type id, for display.
  std::vector<Ref<MobKillRewardsTracker>> GetTrackers() const;

 protected:
  void OnInit() override;

 private:
  std::map<int32_t, std::unique_ptr<MobKillRewardsTracker>> mobKillRewardsTrackers_;
  MoneyBatch fixedReward_;
};

}  // namespace zavudu
