/*
 * Turns an enemy's attack into flying projectiles and, on arrival, into damage requests, effects
 * and sounds. Shoot chooses the aim point, looks for an obstacle on the way and fills the damage
 * arguments, and Launch then creates a projectile for each suitable effect. Projectiles are owned
 * by projectiles_ while they fly; each calls ProjectileCollisionHandler through its collision
 * delegate and Forget through its ended action. ShootPlayer skips the flight and raises a damage
 * request directly.
 */
#include "gameplay/ai/enemy_shooting_controller.h"

#include <algorithm>

#include "animation/effects/fx_manager.h"
#include "animation/views/mob_view_controller.h"
#include "assets/audio/audio_manager.h"
#include "engine/loop/random.h"
#include "gameplay/ai/fighter.h"
#include "gameplay/damage/damage_events.h"
#include "gameplay/mobs/enemy_mob_controller.h"
#include "gameplay/mobs/mob_fx_utils.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/settings/game_constants.h"
#include "gameplay/shooting/projectile.h"
#include "gameplay/shooting/shooting_events.h"
#include "gameplay/stats/stat_model.h"
#include "gameplay/stats/stats_holder.h"
#include "tables/battle/effect_tables.h"
#include "tables/ids/battle_ids.h"
#include "tables/ids/stat_ids.h"

namespace zavudu {
namespace {

/// A shot flies on past its aim point by this share of the distance.
constexpr float kOvershoot = 1.2f;

// A missing weapon falls back to the mob's view object, so the result is null only when there is
// no view either.
engine::SceneObject* WeaponRoot(const MobController& mob, bool rightHand) {
  engine::SceneObject* weapon = rightHand ? mob.RightWeapon.Get() : mob.LeftWeapon.Get();
  return weapon ? weapon : mob.Instance();
}

}  // namespace

void EnemyShootingController::Initialize() {
  fxManager_ = GetSharedObject<FXManager>();
  audioManager_ = GetSharedObject<AudioManager>();
}

engine::Vec3 EnemyShootingController::GetRandomPosition(const MobController& mob) {
  const Fighter& enemy = *mob.fighter->Enemy;
  // In cover the offset lies on the surface of the unit sphere, so the aim is never at the enemy's
  // own position; in the open it may be anywhere within the smaller sphere.
  const engine::Vec3 offset = enemy.InCover() ? engine::Random().OnUnitSphere()
                                              : engine::Random().InsideUnitSphere() * 0.5f;
  return enemy.GetPosition() + offset;
}

void EnemyShootingController::Shoot(EnemyMobController& mob, bool rightHand) {
  // The trees attack only with an enemy set; one that has none has nowhere to fire.
  if (!mob.fighter || !mob.fighter->Enemy) return;
  engine::SceneObject* root = WeaponRoot(mob, rightHand);
  if (!root) return;
  const engine::Vec3 from = root->Position();
  engine::Vec3 to = GetRandomPosition(mob);
  DamageArgs damage{.sourceMob = &mob, .sourceStats = mob.StatsHolder};
  engine::RaycastHit surface;
  bool wasHit = false;
  Fighter& enemy = *mob.fighter->Enemy;
  // For an enemy that cannot be damaged, targetMob stays empty and no ray is cast, so the shot
  // flies past and counts as a miss.
  if (enemy.CanBeDamaged(&mob)) {
    damage.targetMob = &enemy.Mob();
    const engine::Vec3 path = to - from;
    const float distance = glm::length(path);
    // With the weapon exactly at the aim point there is no direction, and dividing by the distance
    // would divide by zero.
    if (distance > 0) {
      // The ray is as long as the flight of a miss: for an aim point 10 away it reaches 12, so an
      // obstacle just behind the enemy is found too.
      if (auto hit = engine::physics::Raycast({from, path / distance}, kOvershoot * distance,
                                              static_cast<uint32_t>(obstacleLayer_))) {
        surface = *hit;
        to = hit->point;
        wasHit = true;
      }
    }
  }
  // Only a shot that met no surface is lengthened; otherwise `to` is already the point of impact.
  if (!wasHit) to = from + kOvershoot * (to - from);
  Launch(mob, *root, to, wasHit, damage, surface);
  // The contact effect and the shot event follow even when Launch created no projectile.
  mob.PlayFx(ZavuduGameMainMoments::Contact, root);
  context->InvokeEventInParents<EnemyShotEvent>();
}

void EnemyShootingController::Launch(EnemyMobController& mob, engine::SceneObject& root,
                                     engine::Vec3 to, bool wasHit, const DamageArgs& damage,
                                     const engine::RaycastHit& hit) {
  const float speed = mob.GetStat(GameStats::ProjectileSpeed)->Value();
  // A flight without speed would never arrive, and would hold its instance for ever.
  if (speed <= 0) return;
  // Cleared only once an effect has a controller, so an effect that is skipped does not use up the
  // damage.
  bool carriesDamage = true;
  MobFxUtils::HandleEffects(
      ZavuduGameMainMoments::Projectile, mob.Entry, mob.Items, [&](const EffectsEntry& effect) {
        FXController* fx = fxManager_->TryGetFX(effect.Id);
        if (!fx) return;
        // The flight starts at the weapon unless the effect names an anchor that the mob's view
        // can supply.
        engine::Vec3 start = root.Position();
        if (fx->HasAnchor()) {
          const MobView* view = mob.ViewController ? mob.ViewController->View() : nullptr;
          if (engine::SceneObject* anchor =
                  view ? view->GetAnchor(fx->AnchorName(), &root) : nullptr)
            start = anchor->Position();
        }
        // Each projectile is allocated on its own, so its address stays the same when the vector
        // grows. The reference held by the ended action depends on this.
        auto& projectile = *projectiles_.emplace_back(std::make_unique<Projectile>(context, *fx));
        projectile.from = start;
        projectile.to = to;
        projectile.speed = speed;
        projectile.wasHit = wasHit;
        projectile.raycastHit = hit;
        // One shot lands once, however many trails show it.
        DamageArgs carried = damage;
        if (!carriesDamage) carried.targetMob.Reset();
        carriesDamage = false;
        // The handler keeps its own copy of the damage, since the arguments of Shoot and Launch
        // are gone by the time the projectile lands.
        projectile.collisionHandler = Delegate<void(Projectile&)>(
            this,
            [this, carried](Projectile& flight) { ProjectileCollisionHandler(flight, carried); });
        projectile.ended = Action(this, [this, &projectile] { Forget(projectile); });
        // Play comes last, when the path, the speed and both callbacks are in place.
        projectile.Play();
      });
}

// Finds the projectile by address; one that is no longer in the list is ignored.
void EnemyShootingController::Forget(Projectile& projectile) {
  const auto found = std::find_if(projectiles_.begin(), projectiles_.end(),
                                  [&](const auto& each) { return each.get() == &projectile; });
  if (found == projectiles_.end()) return;
  // This runs from the projectile's own ended action. Ownership is handed to Retire before the
  // erase, so erasing the slot does not destroy an object whose callback is still running.
  Retire(std::move(*found));
  projectiles_.erase(found);
}

// There are three outcomes: a target gives a damage request and the body sound, no target and no
// surface gives the miss sound, and a surface gives hit effects and the ricochet sound.
void EnemyShootingController::ProjectileCollisionHandler(Projectile& projectile,
                                                         const DamageArgs& damage) {
  if (damage.targetMob) {
    // The event takes its arguments from this static member, so it must be filled before the event
    // is invoked.
    RequestMobDamageEvent::args = damage;
    context->InvokeEvent<RequestMobDamageEvent>(false, false);
    audioManager_->PlaySound(SoundArgs(ZavuduGameMainSoundGroups::BodyHit));
    return;
  }
  if (!projectile.wasHit) {
    audioManager_->PlaySound(SoundArgs(ZavuduGameMainSoundGroups::MissShot));
    return;
  }
  // The shooter may be gone when its shot lands. The effects come from its entry and items, so
  // they are then left out, but the sound still plays.
  if (MobController* source = damage.sourceMob.Get()) {
    // The normal points out of the surface; negated, it turns the effect to face into it.
    const engine::Quat facing = engine::LookRotation(-projectile.raycastHit.normal);
    MobFxUtils::HandleEffects(ZavuduGameMainMoments::Hit, source->Entry, source->Items,
                              [&](const EffectsEntry& effect) {
                                if (FXController* fx = fxManager_->TryGetFX(effect.Id))
                                  fx->PlayParticle(projectile.raycastHit.point, facing);
                              });
  }
  audioManager_->PlaySound(SoundArgs(ZavuduGameMainSoundGroups::MissSoundRicochet));
}

void EnemyShootingController::ShootPlayer(float damage) {
  const Ref<MobsManager> mobs = GetSharedObject<MobsManager>();
  MobController* player = mobs->Player();
  if (!player) return;
  for (const auto& mob : mobs->EnemyMobs()) {
    // Mobs without stats or without the Damage stat are passed over, and the return below ends the
    // search at the first match.
    if (!mob->StatsHolder || !mob->StatsHolder->TryGetStat(GameStats::Damage)) continue;
    mob->StatsHolder->GetStat(GameStats::Damage).SetValue(damage);
    RequestMobDamageEvent::args = {
        .targetMob = player, .sourceMob = mob.get(), .sourceStats = mob->StatsHolder};
    // Climbs to the topmost context, and the request is raised from there instead of from this
    // service's own context.
    Context* root = context.Get();
    while (root->Parent()) root = root->Parent();
    root->InvokeEvent<RequestMobDamageEvent>(false, true);
    return;
  }
}

}  // namespace zavudu
