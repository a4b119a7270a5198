/*
 * Moves the game clock by an offset in seconds that is stored in the model, so that the shift
 * outlasts a restart. The debug call submits the command, the command adds to the stored offset
 * and hands the sum to the clock, and the activator hands it over again at start.
 */
#include "model/startup/time_machine.h"

#include "core/config/compile_constants.h"
#include "engine/math/scalar.h"
#include "model/commands/shared_commands_manager.h"
#include "model/schema/user_models.h"

namespace zavudu {

void TimeMachineCommandController::Execute() {
  if (CompileConstants::RELEASE) return;
  const auto time = Manager().GetNode<TimeSharedModel>();
  // Added as double, since the sum of two `int32_t` could overflow.
  time->SetTimeOffset(engine::TruncateToInt(double{1} * time->TimeOffset() + command.offset));
  TimeManager().SetTimeOffset(time->TimeOffset());
}

void TimeMachineActivator::Create(Context& context, ISharedModelManager& modelManager) {
  context.GetSharedObject<ITimeManager>()->SetTimeOffset(
      modelManager.GetNode<TimeSharedModel>()->TimeOffset());
}

void TimeMachineDebug::Go(int32_t days, int32_t hours, int32_t minutes, int32_t seconds) {
  const auto commands = Context::root->TryFindServiceDebug<ISharedCommandsManager>();
  if (!commands) return;
  // Go(1, 2, 3, 4) gives 93784 seconds.
  const double total = ((days * 24.0 + hours) * 60 + minutes) * 60 + seconds;
  commands->Add(TimeMachineCommand{.offset = engine::TruncateToInt(total)});
}

}  // namespace zavudu
