/*
 * Resolves a hero shot in two calls: Raycast fills the shot's hit list, then HandleHeroShot walks
 * it, turning struck mobs into damage requests and struck props into a reaction chosen by their
 * type. Mob hits spend a piercing budget that is refilled at the start of the shot, while anything
 * else ends the walk. Explosive props meet in Explosion, which blows at once or, when another
 * blast set the prop off, waits on a timer; chains thus run through ExplodeNow, ReactToExplosion
 * and back. OnInit has to come first, because the later steps rely on the managers it caches.
 */
#include "gameplay/shooting/physics_controller.h"

#include <algorithm>
#include <set>

#include "animation/effects/collision_fx_event.h"
#include "animation/effects/fx_manager.h"
#include "assets/audio/audio_manager.h"
#include "content/store/content.h"
#include "core/context/context.h"
#include "core/time/engine_timer.h"
#include "core/time/engine_timer_manager.h"
#include "engine/animator/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "gameplay/ai/ai_controller.h"
#include "gameplay/ai/fighter.h"
#include "gameplay/damage/damage_events.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/mobs/mob_fx_utils.h"
#include "gameplay/mobs/mob_hierarchy.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/mobs_utils.h"
#include "gameplay/mobs/player_detected_by_enemies.h"
#include "gameplay/scene/interactive_object.h"
#include "gameplay/settings/game_constants.h"
#include "gameplay/settings/main_game_settings.h"
#include "gameplay/shooting/shooting_events.h"
#include "gameplay/stats/stat_model.h"
#include "gameplay/stats/stats_holder.h"
#include "tables/battle/effect_tables.h"
#include "tables/economy/item_tables.h"
#include "tables/ids/battle_ids.h"
#include "tables/ids/stat_ids.h"
#include "tables/settings/tuning_tables.h"

namespace zavudu {
namespace {

constexpr float kShotDistance = 100;
// Item row whose stats give the damage and whose effects are played for an Exploder prop; the
// prop's own component supplies force, radius and lift.
constexpr int32_t kExploderItemId = 12;
/// The developer explosion: enough to kill anything, reaching everything.
constexpr float kDebugDamage = 10000000;
constexpr float kDebugRadius = 1000000;

// A hat is matched by name as well as by tag, so one that lacks the "Mob" tag still counts as part
// of a mob for hero shots.
bool IsMobCollider(const engine::Collider& collider) {
  return collider.Object().Tag() == "Mob" || collider.Object().Name() == "hat";
}

/// Below this speed, in metres a second, a body that physics moves stands still: a crate or fence
/// that the shot has only set loose, or one that has come to rest.
constexpr float kStillSpeed = 0.05f;

/// Whether what the shot struck stays where it was struck, unlike something that physics is moving
/// once the shot has been handled: a falling gun, a crate thrown by a blast, a prop that the shot
/// pushed. Mobs answer with their own surface.
bool StaysWhereStruck(const engine::RaycastHit& hit) {
  if (IsMobCollider(*hit.collider)) return true;
  const engine::Rigidbody* body = hit.rigidbody.Get();
  // A crate drifting at 0.03 m/s counts as still and can keep a mark, one at 2 m/s cannot. A
  // missing or kinematic body passes without a speed test.
  return !body || body->IsKinematic() || glm::length(body->Velocity()) < kStillSpeed;
}

// Kinematic bodies ignore impulses, so this has to run before a push that is meant to move the
// prop.
void MakeDynamic(engine::SceneObject& root) {
  for (engine::Rigidbody* body : root.GetComponentsInChildren<engine::Rigidbody>())
    body->SetKinematic(false);
}

/// The item's stat rows as initial values.
std::shared_ptr<StatsHolder> GetItemStats(const ItemEntry& item,
                                          std::shared_ptr<const Content> content) {
  auto stats = std::make_shared<StatsHolder>(std::move(content));
  for (const RowRef<ItemStatsEntry>& row : item.Stats)
    stats->AddInitialValue(row->Stat.Id(), row->Value);
  return stats;
}

}  // namespace

// Without content or a settings row the header defaults stand: no piercing budget, a panic radius
// of 10 and a chain delay of 0.4 seconds.
void PhysicsController::OnInit() {
  fxManager_ = GetSharedObject<FXManager>();
  mobsManager_ = GetSharedObject<MobsManager>();
  const std::shared_ptr<Content> content = context->FindContent();
  if (!content) return;
  if (const auto shooting = content->GetSettings<ZavuduShootingSettingsEntry>())
    throughHits_ = shooting->ThroughHits;
  if (const auto settings = content->TryGetSettings<ZavuduGameMainSettingsEntry>()) {
    chickenPanicRadius_ = settings->chickenPanicRadius;
    chainExplosionDelay_ = settings->chainExplosionDelay;
  }
}

bool PhysicsController::Raycast(ShotArgs& shot) const {
  // The engine answers nearest first already.
  shot.raycastHits = engine::physics::RaycastAll(shot.originalRay, kShotDistance);
  // A trigger stops nothing and has no face to be struck: a shot goes through it.
  std::erase_if(shot.raycastHits, [](const engine::RaycastHit& hit) {
    return hit.collider && hit.collider->IsTrigger();
  });
  if (shot.raycastHits.empty()) return false;
  if (ZavuduDeveloperSettings::logRaycast) LogHits(shot);
  return true;
}

void PhysicsController::LogHits(const ShotArgs& shot) const {
  for (size_t i = 0; i < shot.raycastHits.size(); ++i) {
    const auto& collider = shot.raycastHits[i].collider;
    Log::Info("Hit {0}: {1}", i, collider ? collider->Object().Path() : std::string());
  }
}

// With a budget of 2, a shot passes through the first mob collider and stops after the second; a
// wall between them sets the budget to 0 and ends the walk there. With a budget of 0 the nearest
// hit is still handled, since the test comes after HandleHit.
void PhysicsController::HandleHeroShot(ShotArgs& shot) {
  hittingMob_.Reset();
  throughHitCounter_ = throughHits_;
  for (const engine::RaycastHit& hit : shot.raycastHits) {
    if (!hit.collider) return;
    HandleHit(shot, hit);
    if (throughHitCounter_ <= 0) break;
  }
  HandlePanic(shot);
}

void PhysicsController::HandleHit(ShotArgs& shot, const engine::RaycastHit& hit) {
  if (IsMobCollider(*hit.collider)) {
    HandleHeroShotMob(shot, hit);
    PlayHitFX(hit, shot.sourceMob.Get());
    // Spent per collider, not per mob: the body and head of one mob on the same ray cost two.
    --throughHitCounter_;
    return;
  }
  throughHitCounter_ = 0;
  InteractiveObject* prop = hit.collider->Object().GetComponentInParent<InteractiveObject>();
  if (prop && prop->AffectedByHit) {
    HandlePropHit(*prop, shot, hit);
  } else {
    PlayHitFX(hit, shot.sourceMob.Get());
  }
}

void PhysicsController::HandlePropHit(InteractiveObject& prop, ShotArgs& shot,
                                      const engine::RaycastHit& hit) {
  // Loosened props get their hit effect after the physics change, because PlayHitFX looks at the
  // body's state to decide whether a mark may stay. Items and exploders take the explosion path
  // without a hit effect, and a building that reacts to hits shows nothing here.
  switch (prop.Type) {
    case InteractiveObjectType::Item: return HandleItemCollision(prop, false);
    case InteractiveObjectType::PhysicsOn:
      HandlePhysicsOnObject(prop);
      return PlayHitFX(hit, shot.sourceMob.Get());
    case InteractiveObjectType::Impulse:
      HandleImpulseObject(prop, shot, hit);
      return PlayHitFX(hit, shot.sourceMob.Get());
    case InteractiveObjectType::Exploder: return HandleExploder(prop, false);
    case InteractiveObjectType::Building: return;
  }
}

void PhysicsController::HandleHeroShotMob(ShotArgs& shot, const engine::RaycastHit& hit) {
  const auto* hierarchy = hit.collider->Object().GetComponentInParent<MobHierarchy>();
  if (!hierarchy) return;
  MobController* mob = mobsManager_->TryGetMobByInstance(&hierarchy->Object());
  if (!mob) return;
  const engine::SceneObject& struck = hit.collider->Object();
  const bool head = &struck == mob->Head.Get() || &struck == mob->Hat.Get();
  // One ray can cross several colliders of a mob. Body, then head, gives two requests, the second
  // as a headshot; a further body hit on that mob is dropped.
  if (!head && mob == hittingMob_.Get()) return;
  hittingMob_ = mob;

  MobController* source = shot.sourceMob.Get();
  // The request travels in static args, which must be filled before the event is raised. The mob
  // is read afterwards, so the push and the separation below see the state that the request left
  // behind.
  RequestMobDamageEvent::args = {.targetMob = mob,
                                 .sourceMob = shot.sourceMob,
                                 .sourceStats = source ? source->StatsHolder : nullptr,
                                 .headShot = head,
                                 .heroMiss = !CanBeDamagedBy(*mob, source)};
  context->InvokeEvent<RequestMobDamageEvent>(false, false);

  engine::Rigidbody* body = hit.rigidbody.Get();
  // A struck hat passes the push on to the head's body, so the mob is moved rather than the hat.
  if (struck.Name() == "hat" && mob->Head) body = mob->Head->GetComponent<engine::Rigidbody>();
  if (mob->FreePhysics() && source) {
    // Lift is added before PushObject normalises the sum: a level unit direction with a modifier
    // of 1 turns into 45 degrees upward, and a force of 10 splits into about 7.07 ahead and 7.07
    // up. The modifier thus tilts the push without making it stronger.
    const engine::Vec3 push = shot.originalRay.direction +
                              source->GetStat(GameStats::UpwardsModifier)->Value() * engine::kUp;
    PushObject(body, push, source->GetStat(GameStats::KineticForce)->Value());
  }
  // The hat of a living mob is separated on any hit that gets this far, not just on a headshot;
  // for a dead mob TrySeparateItems takes over.
  if (mob->IsDead()) {
    mob->TrySeparateItems();
  } else if (mob->Hat) {
    MobsUtils::SeparateHatFromMob(*mob, shot.originalRay.direction);
  }
  PlayHitSound(head);
}

void PhysicsController::PlayHitSound(bool head) {
  SoundArgs sound(head ? ZavuduGameMainSoundGroups::Headshot
                       : ZavuduGameMainSoundGroups::EnemyBodyHit);
  GetSharedObject<AudioManager>()->PlaySound(sound);
}

void PhysicsController::PushObject(engine::Rigidbody* body, engine::Vec3 direction, float force) {
  if (!body) return;
  const float length = glm::length(direction);
  // A near-zero direction yields a zero impulse instead of a division by almost nothing.
  const engine::Vec3 unit = length > 0.00001f ? direction / length : engine::Vec3(0);
  body->AddImpulse(unit * force);
}

void PhysicsController::PlayHitFX(const engine::RaycastHit& hit, MobController* source) {
  if (!hit.collider) return;
  const std::optional<int32_t> projectile =
      source ? std::optional<int32_t>(source->Projectile) : std::nullopt;
  // A mark left on what physics moves would hang in the air where it was struck.
  if (StaysWhereStruck(hit))
    CollisionFxEvent::Invoke(*context, projectile, *hit.collider, hit.point);
  else
    CollisionFxEvent::Invoke(*context, projectile, kLooseSurface, hit.point);
  if (!source) return;
  const engine::Quat facing = engine::LookRotation(-hit.normal);
  MobFxUtils::HandleEffects(ZavuduGameMainMoments::Hit, source->Entry, source->Items,
                            [&](const EffectsEntry& effect) {
                              if (FXController* fx = fxManager_->TryGetFX(effect.Id))
                                fx->PlayParticle(hit.point, facing);
                            });
}

void PhysicsController::HandleItemCollision(InteractiveObject& prop, bool chained) {
  const ItemConfig* config = prop.Object().GetComponent<ItemConfig>();
  const std::shared_ptr<Content> content = context->FindContent();
  if (!config || !content) return;
  const RowRef<ItemEntry> item = content->TryGet<ItemEntry>(config->itemId);
  if (!item) return;
  if (std::optional<ExplosionData> data = TryGetExplosionDataFromItem(item))
    Explosion(prop, std::move(*data), chained);
}

void PhysicsController::HandlePhysicsOnObject(InteractiveObject& prop) {
  MakeDynamic(prop.Object());
  // A running animator would keep writing the poses that the freed bodies should now decide.
  for (engine::Animator* animator : prop.Object().GetComponentsInChildren<engine::Animator>())
    animator->SetEnabled(false);
  prop.Destroy();
}

void PhysicsController::HandleImpulseObject(InteractiveObject& prop, const ShotArgs& shot,
                                            const engine::RaycastHit& hit) {
  MakeDynamic(prop.Object());
  const MobController* source = shot.sourceMob.Get();
  // Without a shooter the prop's bodies are still set free but get no impulse. Unlike the push on
  // a mob, no upward lift is added.
  const float force = source ? source->GetStat(GameStats::KineticForce)->Value() : 0;
  PushObject(hit.rigidbody.Get(), shot.originalRay.direction, force);
}

void PhysicsController::HandleExploder(InteractiveObject& prop, bool chained) {
  const Exploder* exploder = prop.Object().GetComponent<Exploder>();
  const std::shared_ptr<Content> content = context->FindContent();
  if (!exploder || !content) return;
  const RowRef<ItemEntry> item = content->TryGet<ItemEntry>(kExploderItemId);
  if (!item) return;
  Explosion(prop,
            {.force = exploder->power,
             .radius = exploder->radius,
             .upwardsModifier = exploder->upwardsModifier,
             .parentItem = item},
            chained);
}

std::optional<ExplosionData> PhysicsController::TryGetExplosionDataFromItem(
    const RowRef<ItemEntry>& item) {
  ExplosionData data{.parentItem = item};
  bool hasForce = false;
  // Rows ExplosionForce 50 and Radius 4 give force 50, radius 4 and lift 0; Radius 4 alone gives
  // nothing, because the force row decides whether the item explodes. If a stat is repeated, the
  // last row wins.
  for (const RowRef<ItemStatsEntry>& row : item->Stats) {
    switch (row->Stat.Id()) {
      case GameStats::ExplosionForce:
        data.force = row->Value;
        hasForce = true;
        break;
      case GameStats::Radius: data.radius = row->Value; break;
      case GameStats::UpwardsModifier: data.upwardsModifier = row->Value; break;
    }
  }
  if (!hasForce) return std::nullopt;
  return data;
}

// Needs a parent item, since its stat rows become the damage. A chained call just schedules: the
// timer calls back with `chained` false, and that second pass does the damage.
void PhysicsController::Explosion(InteractiveObject& prop, ExplosionData data, bool chained) {
  context->InvokeEventInParents<ExplosionGlobalEvent>();
  if (!chained)
    return ExplodeNow(prop, data, GetItemStats(*data.parentItem, context->FindContent()));
  // Freed at once, although its own blast comes later, so that the explosion which set it off can
  // throw it: ExplodeNow adds its impulse right after this reaction returns.
  MakeDynamic(prop.Object());
  // The prop may be gone before the delay ends; the Ref then tests false and nothing explodes.
  // `data` is copied into the callback, since the parameter ends with this call.
  const Ref<InteractiveObject> later(prop);
  // On the game's clock: a barrel set off as the game pauses blows when it goes on.
  GetSharedObject<EngineTimerManager>()
      ->SetTimer(chainExplosionDelay_)
      ->SetTimeMode(TimeMode::ScaledTime)
      ->Subscribe(this, [this, later, data] {
        if (later) Explosion(*later, data, false);
      });
}

void PhysicsController::ExplodeNow(InteractiveObject& prop, const ExplosionData& data,
                                   const std::shared_ptr<StatsHolder>& stats) {
  const engine::Vec3 centre = prop.Object().Position();
  // Switched off before the overlap query, so that the blast does not pick up the prop that caused
  // it.
  prop.Object().SetActive(false);
  if (data.parentItem)
    fxManager_->PlayItemEffects(*data.parentItem, SurfaceFxMoments::Collision, centre);
  // A mob with five colliders in range is damaged once, while its bodies are pushed one by one.
  std::set<const MobController*> damaged;
  std::vector<MobController*> killed;
  for (const Ref<engine::Collider>& collider :
       engine::physics::OverlapSphere(centre, data.radius)) {
    if (!collider) continue;
    engine::SceneObject& object = collider->Object();
    if (object.Tag() == "Mob") {
      const auto* hierarchy = object.GetComponentInParent<MobHierarchy>();
      MobController* mob =
          hierarchy ? mobsManager_->TryGetMobByInstance(&hierarchy->Object()) : nullptr;
      if (!mob) continue;
      if (damaged.insert(mob).second) {
        RequestMobDamageEvent::args = {.targetMob = mob, .sourceStats = stats, .explosion = true};
        context->InvokeEvent<RequestMobDamageEvent>(false, false);
      }
      if (!mob->IsDead()) continue;
      if (std::find(killed.begin(), killed.end(), mob) == killed.end()) killed.push_back(mob);
    } else {
      InteractiveObject* other = object.GetComponentInParent<InteractiveObject>();
      if (!other || !other->AffectedByExplosion) continue;
      ReactToExplosion(*other);
    }
    if (auto* body = object.GetComponent<engine::Rigidbody>())
      body->AddExplosionImpulse(data.force, centre, data.radius, data.upwardsModifier);
  }
  // Left until the sweep is over, so items come off after the bodies have taken their impulses.
  for (MobController* mob : killed) mob->TrySeparateItems();
}

void PhysicsController::ReactToExplosion(InteractiveObject& prop) {
  // Explosive props are passed on as chained, so neighbouring barrels go off one delay after
  // another instead of recursing within one call. Three in a row, each reaching just the next,
  // blow at 0, 0.4 and 0.8 seconds with the default delay.
  switch (prop.Type) {
    case InteractiveObjectType::Item: return HandleItemCollision(prop, true);
    case InteractiveObjectType::PhysicsOn: return HandlePhysicsOnObject(prop);
    case InteractiveObjectType::Impulse: return MakeDynamic(prop.Object());
    case InteractiveObjectType::Exploder: return HandleExploder(prop, true);
    case InteractiveObjectType::Building: return;
  }
}

void PhysicsController::HandlePanic(const ShotArgs& shot) {
  if (shot.raycastHits.empty()) return;
  // The centre is the nearest hit, whatever it was, so a shot into a wall frightens mobs near the
  // wall rather than near the shooter.
  for (const Ref<engine::Collider>& collider :
       engine::physics::OverlapSphere(shot.raycastHits.front().point, chickenPanicRadius_)) {
    if (!collider || collider->Object().Tag() != "Mob") continue;
    const auto* hierarchy = collider->Object().GetComponentInParent<MobHierarchy>();
    if (!hierarchy) return;
    if (hierarchy->ai) hierarchy->ai->AssignPanic(true);
  }
}

void PhysicsController::DebugExplosion(bool spawnAll) {
  context->InvokeEventInParents<PlayerDetectedByEnemies>();
  mobsManager_->DetectPlayer();
  if (spawnAll) {
    for (const auto& mob : mobsManager_->EnemyMobs()) {
      // Mobs without a delay or a pending moment are skipped. Loading has to precede the blast,
      // because ExplodeNow finds mobs by their colliders.
      if (mob->SpawnConfig.spawnDelay <= 0 || !mob->spawnMoment) continue;
      mob->spawnMoment.reset();
      mob->Load();
    }
  }
  // Carries just a damage stat, and the data below has no item and no force, so the blast hurts
  // without item effects or a push.
  auto stats = std::make_shared<StatsHolder>(context->FindContent());
  stats->AddInitialValue(GameStats::Damage, kDebugDamage);
  auto blast = engine::SceneObject::CreateDetached("DebugExplosion");
  InteractiveObject& prop = blast->AddComponent<InteractiveObject>();
  // Announced as every other explosion is, so that the phone shakes with it too.
  context->InvokeEventInParents<ExplosionGlobalEvent>();
  ExplodeNow(prop, {.radius = kDebugRadius}, stats);
  Retire(std::move(blast));
}

}  // namespace zavudu
