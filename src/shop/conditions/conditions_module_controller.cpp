#include "shop/conditions/conditions_module_controller.h"

#include "model/conditions/shared_conditions_manager.h"
#include "services/game_loaded_event.h"
#include "shop/conditions/conditions_trackers_controller.h"

namespace zavudu {

namespace {
/// After every other listener of the event, the offers manager's among them.
constexpr int kStartAfterGameLoaded = 1000;
}  // namespace

void ConditionsModuleController::Execute(Context& context) {
  SharedConditionsManager::Init(*context.assemblyScanner);
  const Ref<ConditionsTrackersController> controller =
      context.GetSharedObject<ConditionsTrackersController>();
  context.AddDisposable(context.events.Subscribe<GameLoadedGlobalEvent>(
      controller, [controller] { controller->Start(); }, kStartAfterGameLoaded, true));
}

}  // namespace zavudu
