/*
 * Builds one tracker for each level-reward row when the service starts, then answers reward
 * queries by adding up what the trackers hold at that moment. The trackers gather kills by
 * themselves; this class only sums, scales and adds the fixed part.
 */
#include "gameplay/rewards/level_rewards_manager.h"

#include "content/store/content.h"
#include "core/registry/assembly_scanner_utils.h"
#include "gameplay/levels/level_reward_scaler_controller.h"
#include "tables/levels/reward_tables.h"

namespace zavudu {

void LevelRewardsManager::OnInit() {
  // The trackers keyed by row id; the plain tracker, listed by name, is made for every other row.
  auto registered =
      AssemblyScannerUtils::CreateInstancesMap<MobKillRewardsTracker>(*context->assemblyScanner);
  const std::shared_ptr<Content> content = context->FindContent();
  if (!content) return;
  for (const RowRef<LevelRewardTypesEntry>& row : content->GetMap<LevelRewardTypesEntry>()) {
    // Indexing adds an empty entry for an id without a registered tracker, which the next line
    // fills with the plain one.
    std::unique_ptr<MobKillRewardsTracker>& tracker = registered[row.Id()];
    if (!tracker) tracker = std::make_unique<MobKillRewardsTracker>();
    tracker->Init(*context, row);
    mobKillRewardsTrackers_[row.Id()] = std::move(tracker);
  }
}

MoneyBatch LevelRewardsManager::GetCollectedReward() {
  MoneyBatch sum;
  for (const auto& [id, tracker] : mobKillRewardsTrackers_) sum.Add(tracker->CollectedReward);
  // The scaler works on the local sum, so the trackers keep their raw rewards and a second call
  // does not scale twice.
  GetSharedObject<LevelRewardScalerController>()->TryModifyReward(sum);
  return sum;
}

void LevelRewardsManager::SetFixedReward(MoneyBatch reward) { fixedReward_ = std::move(reward); }

MoneyBatch LevelRewardsManager::GetLevelReward() {
  MoneyBatch sum = GetCollectedReward();
  // Added after the scaling, so the fixed reward is paid as recorded: 100 collected and scaled to
  // 150, plus 20 fixed, gives 170.
  sum.Add(fixedReward_);
  return sum;
}

// The references point at trackers that this manager owns.
std::vector<Ref<MobKillRewardsTracker>> LevelRewardsManager::GetTrackers() const {
  std::vector<Ref<MobKillRewardsTracker>> trackers;
  for (const auto& [id, tracker] : mobKillRewardsTrackers_) trackers.emplace_back(tracker.get());
  return trackers;
}

}  // namespace zavudu
