/*
 * Enters the animation code in two places: factories, settings and developer tools go to the type
 * registry, and scene components to the engine's catalog. The two functions share no state.
 */
#include "animation/register_animation.h"

#include "animation/animation_settings.h"
#include "animation/animators/engine_animator.h"
#include "animation/animators/skeletal_animator.h"
#include "animation/components/event_receivers.h"
#include "animation/components/runtime_animator_trigger.h"
#include "animation/effects/fx_manager.h"
#include "animation/effects/surface_object.h"
#include "core/developer/debug_method.h"
#include "engine/scene/component_catalog.h"

namespace zavudu {

void RegisterAnimation(TypeRegistry& registry) {
  // The order between the factories rests on these sort values, so a new factory needs one chosen
  // with regard to 5 and 50.
  registry.Add<IAnimatorFactory, SkeletalAnimatorFactory>({.sort = 5});
  registry.Add<IAnimatorFactory, EngineAnimatorFactory>({.sort = 50});
  registry.Add<SettingsItem, AnimationSettingsEntry>();

  using Animation = AnimationDeveloperSettings;
  // Each name is paired with the address of its flag and not a copy of its value, so code such as
  // AnimatorPlayer::PlayIdle sees the flag as it stands when it reads it.
  registry.AddSwitches("AnimationDeveloperSettings",
                       {{"log", &Animation::log},
                        {"disableFallbackToIdle", &Animation::disableFallbackToIdle},
                        {"disableMobsBehaviour", &Animation::disableMobsBehaviour},
                        {"cacheHierarchy", &Animation::cacheHierarchy},
                        {"disabled", &Animation::disabled},
                        {"debugMoneySpawn", &Animation::debugMoneySpawn}});
  registry.AddSwitches("FxDeveloperSettings",
                       {{"disabledCollisions", &FxDeveloperSettings::disabledCollisions},
                        {"disabledLogicFx", &FxDeveloperSettings::disabledLogicFx}});
  AddDebugMethod(registry, "FXManager.PlayDebug", &FXManager::PlayDebug, {"id"});
}

void RegisterAnimationComponents(engine::ComponentCatalog& catalog) {
  // AnimatorStepReporter adds the first two to an animator's object at run time.
  catalog.Add<AnimatorEventsReciever, AnimatorStepEventReciever, RuntimeAnimatorTrigger>();
  catalog.Add<SurfaceObject, WaterObject, ProjectileObject>();
}

}  // namespace zavudu
