/*
 * Takes a mob from a hit to its disappearance. TryApplyDamage lowers the health and, on the hit
 * that empties it, lets TryDisappear call Decompose at once or through a timer, then reports the
 * objective as done. Separate detaches weapons and hat and lists them in droppedBelongings, which
 * Decompose hides along with the body.
 */
#include <glm/geometric.hpp>

#include "animation/effects/fx_manager.h"
#include "animation/views/mob_view_controller.h"
#include "content/store/content.h"
#include "core/events/safe_invoke.h"
#include "core/time/engine_timer.h"
#include "core/time/engine_timer_manager.h"
#include "engine/math/scalar.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/damage/damage_args.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/mobs/mob_fx_utils.h"
#include "gameplay/stats/stats_holder.h"
#include "tables/battle/effect_tables.h"
#include "tables/battle/mob_tables.h"
#include "tables/economy/item_tables.h"
#include "tables/ids/battle_ids.h"
#include "tables/ids/stat_ids.h"

namespace zavudu {

namespace {

/// Objects on this layer are skipped by the player's shots.
constexpr int kIgnoreRaycastLayer = 2;
/// A knocked-off hat leaves at this many metres a second, as much up as along the shot, turning
/// over at this many radians a second.
constexpr float kHatThrowSpeed = 2.5f;
constexpr float kHatSpin = 8;

}  // namespace

bool MobController::TryApplyDamage(DamageArgs& args) {
  if (IsDead()) return false;
  float damage = args.damage;
  if (ZavuduDeveloperSettings::megaDamage) damage *= 100000;
  if (ZavuduDeveloperSettings::microDamage) damage = 0.01f;
  auto& hp = StatsHolder->GetStat(GameStats::Hp);
  const float left = hp.Value() - damage;
  // Health stays a whole number, with halves going to the even neighbour: 10 less 9.5 leaves 0.5,
  // which becomes 0 and kills, while 10 less 8.5 leaves 1.5, which becomes 2.
  hp.SetValue(static_cast<float>(engine::RoundHalfEven(left)));
  OnDamage(args);
  if (IsDead()) {
    TryDisappear();
    // Set before the handler runs, so that a handler asking ObjectiveDone() already gets true. The
    // check for a dead mob at the top keeps later hits from reporting again.
    objectiveDone_ = true;
    SafeInvoke(objectiveDoneChanged_);
  }
  return true;
}

void MobController::TryDisappear() {
  if (!Entry || !Entry->DisappearsAfterDeath) return;
  if (Entry->DisappearsAfterDeathDelay > 0) {
    context_->GetSharedObject<EngineTimerManager>()
        ->SetTimer(Entry->DisappearsAfterDeathDelay)
        ->Subscribe(this, &MobController::Decompose);
    return;
  }
  Decompose();
}

void MobController::Decompose() {
  PlayFx(MobGraphicsMoments::Decomposition);
  if (engine::SceneObject* instance = Instance()) instance->SetActive(false);
  // Separated items are no longer children of the instance, so hiding it does not hide them.
  for (const Ref<engine::SceneObject>& belonging : droppedBelongings)
    if (belonging) belonging->SetActive(false);
}

void MobController::TrySeparateItems() {
  Separate(RightWeapon, -1);
  Separate(LeftWeapon, -1);
  Separate(Hat, kIgnoreRaycastLayer);
}

void MobController::SeparateHat(engine::Vec3 direction) {
  // Separate clears the Hat member, so a copy is kept to reach the rigid bodies afterwards.
  const Ref<engine::SceneObject> hat = Hat;
  Separate(Hat, kIgnoreRaycastLayer);
  if (!hat) return;
  // Only the horizontal part of the shot counts. A direction of (3, -1, 4) becomes (0.6, 0, 0.8),
  // which gives a velocity of (1.5, 2.5, 2) and a spin of (6.4, 0, -4.8), about a level axis at
  // right angles to the flight.
  const engine::Vec3 along = engine::Normalized({direction.x, 0, direction.z});
  const engine::Vec3 spin = glm::cross(engine::kUp, along) * kHatSpin;
  for (engine::Rigidbody* body : hat->GetComponentsInChildren<engine::Rigidbody>()) {
    body->SetVelocity(along * kHatThrowSpeed + engine::kUp * kHatThrowSpeed);
    body->SetAngularVelocity(spin);
  }
}

void MobController::Separate(Ref<engine::SceneObject>& item, int layer) {
  // An item already dropped is null here, so a hat shot off earlier is passed over when
  // TrySeparateItems runs later.
  if (!item) return;
  engine::SceneObject* instance = Instance();
  item->SetParent(instance ? instance->Parent() : nullptr, engine::Keep::World);
  for (engine::Collider* collider : item->GetComponentsInChildren<engine::Collider>())
    collider->Object().SetTag("Untagged");
  for (engine::Rigidbody* body : item->GetComponentsInChildren<engine::Rigidbody>())
    body->SetKinematic(false);
  // The layer is set on every object of the tree, as each has its own; a negative layer leaves
  // them unchanged.
  if (layer >= 0) item->ForEachInTree([layer](engine::SceneObject& each) { each.SetLayer(layer); });
  droppedBelongings.push_back(item);
  item = nullptr;
}

void MobController::PlayFx(const std::string& moment, engine::SceneObject* parent) {
  if (!fxManager_) fxManager_ = context_->GetSharedObject<FXManager>();
  if (!parent) parent = Instance();
  // Capturing by reference is sound because HandleEffects makes its calls before it returns. An
  // effect without an anchor of its own plays at the parent, and one with neither is skipped.
  MobFxUtils::HandleEffects(moment, Entry, Items, [&](const EffectsEntry& effect) {
    FXController* fx = fxManager_->TryGetFX(effect.Id);
    if (!fx) return;
    engine::SceneObject* anchor = nullptr;
    if (const MobView* view = ViewController ? ViewController->View() : nullptr)
      anchor = view->GetAnchor(fx->AnchorName(), parent);
    if (!anchor) anchor = parent;
    if (!anchor) return;
    const engine::Vec3 scale = effect.Inheritor ? anchor->LocalScale() : engine::Vec3(1);
    fx->PlayParticle(anchor->Position(), anchor->Rotation(), scale);
  });
}

}  // namespace zavudu
