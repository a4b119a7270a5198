/*
 * Casts the shooting controller's current ray on every engine update, sorts the nearest collider
 * into target or no target, and notes the time at which that answer last changed. The automatic
 * shot measures its delay from that time, so the result has to be updated before the shot is
 * tried. Everything stops early while the mode is manual or there is no ray.
 */
#include "gameplay/aiming/auto_raycaster.h"

#include "content/store/content.h"
#include "core/context/context.h"
#include "core/time/engine_events.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/mobs/mob_hierarchy.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/scene/interactive_object.h"
#include "gameplay/shooting/physics_controller.h"
#include "gameplay/shooting/shooting_controller.h"
#include "gameplay/shooting/shooting_events.h"
#include "tables/economy/item_tables.h"

namespace zavudu {
namespace {

constexpr int32_t kExploderItemId = 12;

}  // namespace

void AutoRaycaster::Initialize() {
  physicsController_ = GetSharedObject<PhysicsController>();
  mobsManager_ = GetSharedObject<MobsManager>();
  AddDisposable(context->events.Subscribe<EngineUpdateEvent>(this, &AutoRaycaster::EngineUpdate));
}

void AutoRaycaster::EngineUpdate() {
  // Manual mode skips the shot attempt as well as the cast, so here neither the result nor its
  // moment changes.
  if (manualMode) return;
  const Ref<ShootingController> shooting = TryGetSharedObject<ShootingController>();
  if (!shooting) return;
  std::optional<ShotArgs> shot = shooting->GetRay();
  if (!shot) return;
  const bool success = CheckRaycast(*shot);
  // Only a change restamps the moment; doing it every frame would keep the wait at zero. An aim
  // that passes straight from one target to another keeps its time.
  if (success != Success) {
    successMoment_ = success ? EngineEventInfo::time : 0;
    Success = success;
  }
  TryAutoShoot();
}

bool AutoRaycaster::CheckRaycast(ShotArgs& shot) {
  if (!physicsController_->Raycast(shot)) return false;
  // Taking the front relies on a true result coming with at least one hit, the nearest first.
  const engine::Collider* nearest = shot.raycastHits.front().collider.Get();
  return nearest && (CheckMob(*nearest) || CheckExplosiveObject(*nearest));
}

bool AutoRaycaster::CheckMob(const engine::Collider& collider) const {
  if (collider.Object().Tag() != "Mob") return false;
  // The collider may sit on a part of the body, so the mob is looked up through the hierarchy
  // component above it.
  const auto* hierarchy = collider.Object().GetComponentInParent<MobHierarchy>();
  const MobController* mob =
      hierarchy ? mobsManager_->TryGetMobByInstance(&hierarchy->Object()) : nullptr;
  return mob && !mob->IsDead();
}

bool AutoRaycaster::CheckExplosiveObject(const engine::Collider& collider) const {
  const auto* prop = collider.Object().GetComponentInParent<InteractiveObject>();
  if (!prop || !prop->AffectedByHit) return false;
  int32_t itemId = 0;
  // An item config wins over an exploder component. A prop with neither keeps id 0 and is no
  // target.
  if (const auto* config = prop->Object().GetComponent<ItemConfig>()) {
    itemId = config->itemId;
  } else if (prop->Object().GetComponent<Exploder>()) {
    itemId = kExploderItemId;
  }
  const std::shared_ptr<Content> content = context->FindContent();
  if (itemId == 0 || !content) return false;
  const RowRef<ItemEntry> item = content->TryGet<ItemEntry>(itemId);
  return item && PhysicsController::TryGetExplosionDataFromItem(item).has_value();
}

void AutoRaycaster::TryAutoShoot() {
  if (!Success || !autoShoot) return;
  // With a delay of 0.5 and a success at 10, an update at 10.4 returns here and one at 10.5 asks
  // for a shot.
  if (EngineEventInfo::time - successMoment_ < autoShootDelay) return;
  context->InvokeEventInParents<PlayerAutoShot>();
}

}  // namespace zavudu
