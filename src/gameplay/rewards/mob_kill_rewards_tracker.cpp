/*
 * Turns damage events into a running reward and a kill count. Init subscribes a tracker to the
 * event, and its handler asks two virtual methods whether a kill counts and what it pays, so a
 * subclass changes the rule without touching the counting.
 */
#include "gameplay/rewards/mob_kill_rewards_tracker.h"

#include "gameplay/damage/damage_events.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/mobs/mobs_utils.h"
#include "tables/battle/mob_tables.h"
#include "tables/levels/reward_tables.h"

namespace zavudu {

void MobKillRewardsTracker::Init(Context& context, RowRef<LevelRewardTypesEntry> entry) {
  context_ = &context;
  Entry = std::move(entry);
  // The earlier subscription ends before the new one is made, so a repeated Init does not leave
  // two handlers counting the same kill.
  damaged_.Dispose();
  damaged_ =
      context.events.Subscribe<MobWasDamagedEvent>(this, &MobKillRewardsTracker::HandleMobDamaged);
  CollectedReward = MoneyBatch();
  Counter = 0;
}

void MobKillRewardsTracker::HandleMobDamaged() {
  const DamageArgs& args = MobWasDamagedEvent::args;
  // The target is checked before ValidateReward, since both versions of that method dereference
  // it.
  if (!args.targetMob || !args.targetMob->IsDead() || !ValidateReward(args)) return;
  CollectedReward.Add(GetReward(*args.targetMob));
  ++Counter;
}

bool MobKillRewardsTracker::ValidateReward(const DamageArgs& args) {
  // A row that names no mob type counts nothing here, whereas the bonus tracker takes such a row
  // to mean every type.
  return Entry->MobType && Entry->MobType.Id() == args.targetMob->MobType().Id();
}

MoneyBatch MobKillRewardsTracker::GetReward(const MobController& mob) {
  const RowRef<MobTypesEntry> type = mob.MobType();
  return type ? MoneyBatch(type->KillReward.Entry()) : MoneyBatch();
}

bool KillBonusRewardsTracker::ValidateReward(const DamageArgs& args) {
  if (Entry->MobType && Entry->MobType.Id() != args.targetMob->MobType().Id()) return false;
  // A critter caught in a blast is no bonus kill: it paid nothing, yet it was counted as one.
  const MobController& target = *args.targetMob;
  if (!target.Entry || !MobsUtils::IsLevelTarget(*target.Entry)) return false;
  // Either cause is enough, and a kill with both still counts once.
  return args.headShot || args.explosion;
}

MoneyBatch KillBonusRewardsTracker::GetReward(const MobController& mob) {
  const RowRef<MobTypesEntry> type = mob.MobType();
  return type ? MoneyBatch(type->BonusKillReward.Entry()) : MoneyBatch();
}

}  // namespace zavudu
