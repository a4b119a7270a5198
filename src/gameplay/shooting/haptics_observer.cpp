/*
 * Turns damage and explosion events into vibrations. The add-on requests the observer from the
 * context, and the observer then works from its two subscriptions alone.
 */
#include "gameplay/shooting/haptics_observer.h"

#include "core/context/context.h"
#include "gameplay/damage/damage_events.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/shooting/shooting_events.h"
#include "services/haptics/haptic_controller.h"
#include "tables/battle/mob_tables.h"
#include "tables/ids/battle_ids.h"

namespace zavudu {

void HapticsObserver::Initialize() {
  // The controller is optional: without one the subscriptions are still made, but both handlers do
  // nothing.
  hapticController_ = TryGetSharedObject<IHapticController>();
  AddDisposable(
      context->events.Subscribe<MobWasDamagedEvent>(this, &HapticsObserver::HandleMobDamaged));
  AddDisposable(
      context->events.Subscribe<ExplosionGlobalEvent>(this, &HapticsObserver::HandleExplosion));
}

void HapticsObserver::HandleMobDamaged() {
  if (!hapticController_) return;
  const DamageArgs& args = MobWasDamagedEvent::args;
  const MobController* target = args.targetMob.Get();
  // The hero is tested first, so a blast that hurts him gives a soft pulse besides the heavy one.
  // Other mobs hit by a blast give none here: five of them caught in one explosion add no light
  // pulses.
  if (target && target->Entry && target->Entry->MobType.Id() == ZavuduContentMobTypes::Hero) {
    hapticController_->Vibrate(PresetType::SoftImpact);
  } else if (!args.explosion) {
    hapticController_->Vibrate(PresetType::LightImpact);
  }
}

void HapticsObserver::HandleExplosion() {
  if (hapticController_) hapticController_->Vibrate(PresetType::HeavyImpact);
}

void ZavuduHapticsExecutorAddon::Execute(Context& context) {
  context.GetSharedObject<HapticsObserver>();
}

}  // namespace zavudu
