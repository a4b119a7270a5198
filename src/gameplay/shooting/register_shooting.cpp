/*
 * Connects the shooting code to the engine's catalogues: RegisterShooting gives the type registry
 * an executor add-on and the developer methods, and RegisterShootingComponents adds a scene
 * component and two behaviour states.
 */
#include "gameplay/shooting/register_shooting.h"

#include "core/developer/debug_method.h"
#include "core/registry/type_registry.h"
#include "engine/behaviour/behaviour_catalog.h"
#include "engine/scene/component_catalog.h"
#include "gameplay/shooting/haptics_observer.h"
#include "gameplay/shooting/physics_controller.h"
#include "gameplay/shooting/rotate_smooth.h"
#include "gameplay/shooting/run_to_point_controller.h"
#include "gameplay/shooting/run_to_point_states.h"

namespace zavudu {

void RegisterShooting(TypeRegistry& registry) {
  registry.Add<ExecutorAddon, ZavuduHapticsExecutorAddon>();
  // The string is the full name of the method; `.name` gives the two kill methods a short one
  // besides.
  AddDebugMethod(registry, "PhysicsController.WaveKill", &PhysicsController::WaveKill, {},
                 {.name = "WaveKill"});
  AddDebugMethod(registry, "PhysicsController.MonsterKill", &PhysicsController::MonsterKill, {},
                 {.name = "MonsterKill"});
  // The trailing names label the parameters in order, so they have to follow the method's
  // signature: one index here, x, y and z for AddDebugPoint, none for the stepping methods.
  AddDebugMethod(registry, "RunToPointController.GoToPoint", &RunToPointController::GoToPoint,
                 {"index"});
  AddDebugMethod(registry, "RunToPointController.GoToNextPoint",
                 &RunToPointController::GoToNextPoint);
  AddDebugMethod(registry, "RunToPointController.GoToPreviousPoint",
                 &RunToPointController::GoToPreviousPoint);
  AddDebugMethod(registry, "RunToPointController.RunToDebugPoint",
                 &RunToPointController::RunToDebugPoint);
  AddDebugMethod(registry, "RunToPointController.AddDebugPoint",
                 &RunToPointController::AddDebugPoint, {"x", "y", "z"});
}

void RegisterShootingComponents(engine::ComponentCatalog& components,
                                engine::BehaviourCatalog& trees) {
  components.Add<RotateSmooth>();
  trees.Add<RunToPointSetCameraGameState, RunToPointGameState>();
}

}  // namespace zavudu
