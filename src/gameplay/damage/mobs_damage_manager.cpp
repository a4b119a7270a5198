/*
 * Turns damage requests into a lost shield, lost health or just an effect. The request is one
 * static `DamageArgs`, passed by reference through the rules and then the damage step. That step
 * writes its results into it and copies it into the announcement.
 */
#include "gameplay/damage/mobs_damage_manager.h"

#include "animation/effects/collision_fx_event.h"
#include "gameplay/damage/damage_events.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/stats/stats_holder.h"
#include "tables/ids/battle_ids.h"
#include "tables/ids/stat_ids.h"

namespace zavudu {

void MobsDamageManager::Initialize() {
  AddDisposable(
      context->events.Subscribe<RequestMobDamageEvent>(this, &MobsDamageManager::HandleRequest));
}

void MobsDamageManager::HandleRequest() {
  if (levelFinished) return;
  DamageArgs& args = RequestMobDamageEvent::args;
  if (!args.targetMob || args.targetMob->IsDead()) return;
  if (!PassesRules(args)) return;
  ApplyDamage(args);
}

bool MobsDamageManager::PassesRules(DamageArgs& args) {
  MobController& target = *args.targetMob;
  if (args.heroMiss) {
    PlayHitEffects(args, ZavuduGameMainMoments::Miss);
    return false;
  }
  // A request without a shooter, such as an explosion, skips this check and can hurt either side.
  if (args.sourceMob && target.Side() != MobSide::Neutral &&
      target.Side() == args.sourceMob->Side()) {
    PlayHitEffects(args, ZavuduGameMainMoments::FriendlyFire);
    return false;
  }
  StatModel& shields = target.StatsHolder->GetStat(ZavuduGameMainGameStats::Shields);
  if (shields.Value() > 0) {
    // A hit takes one shield whatever its damage: with 2 shields, two hits are absorbed and the
    // third reaches the health. Mega damage clears them all, but the hit that does so is still
    // absorbed.
    shields.SetValue(ZavuduDeveloperSettings::megaDamage ? 0 : shields.Value() - 1);
    // Without a sign a shielded hit would look like a miss on a mob that then falls to one hit.
    target.ShowAbsorbedHit(args);
    return false;
  }
  return true;
}

void MobsDamageManager::ApplyDamage(DamageArgs& args) {
  MobController& target = *args.targetMob;
  // Without source stats the damage stays 0. Otherwise a damage of 10 with a headshot multiplier
  // of 2 gives 20.
  args.damage = 0;
  if (args.sourceStats) {
    args.damage = args.sourceStats->GetStat(GameStats::Damage).Value();
    if (args.headShot)
      args.damage *= args.sourceStats->GetStat(GameStats::HeadshotMultiplier).Value();
  }
  // Read before the damage, because `instantKill` needs to know whether the health was full, a
  // progress of exactly 1.
  const float before = target.Progress();
  if (!target.TryApplyDamage(args)) return;
  args.instantKill = target.IsDead() && before == 1;
  if (target.IsDead()) {
    if (args.headShot) PlayHitEffects(args, ZavuduGameMainMoments::Headshot);
    PlayHitEffects(args, ZavuduGameMainMoments::Death);
  }
  MobWasDamagedEvent::args = args;
  context->InvokeEventInParents<MobWasDamagedEvent>();
  if (target.IsHero()) {
    PlayerHealthEvent::change = -args.damage;
    PlayerHealthEvent::health = target.Health();
    context->InvokeEventInParents<PlayerHealthEvent>();
  }
}

void MobsDamageManager::PlayHitEffects(const DamageArgs& args, const std::string& moment) {
  MobController& target = *args.targetMob;
  std::optional<int32_t> projectile;
  if (args.sourceMob) projectile = args.sourceMob->Projectile;
  CollisionFxEvent::Invoke(*context, projectile, target, std::nullopt, moment);
  target.PlayFx(moment);
}

}  // namespace zavudu
