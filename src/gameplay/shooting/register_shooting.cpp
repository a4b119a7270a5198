#include "gameplay/shooting/register_shooting.h"

#include "core/developer/debug_method.h"
#include "core/registry/type_registry.h"
#include "gameplay/shooting/haptics_observer.h"
#include "gameplay/shooting/physics_controller.h"

namespace zavudu {

void RegisterShooting(TypeRegistry& registry) {
  registry.Add<ExecutorAddon, ZavuduHapticsExecutorAddon>();
  AddDebugMethod(registry, "PhysicsController.WaveKill", &PhysicsController::WaveKill);
  AddDebugMethod(registry, "PhysicsController.MonsterKill", &PhysicsController::MonsterKill);
}

}  // namespace zavudu
