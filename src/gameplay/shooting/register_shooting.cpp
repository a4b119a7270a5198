#include "gameplay/shooting/register_shooting.h"

#include "core/registry/type_registry.h"
#include "gameplay/shooting/haptics_observer.h"

namespace zavudu {

void RegisterShooting(TypeRegistry& registry) {
  registry.Add<ExecutorAddon, ZavuduHapticsExecutorAddon>();
}

}  // namespace zavudu
