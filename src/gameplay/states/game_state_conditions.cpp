/*
 * Answers a logic flag from the services of the task's context. The context is taken once, when
 * the task starts, while the flag is read anew on each update.
 */
#include "gameplay/states/game_state_conditions.h"

#include "core/versions/online_model.h"
#include "engine/loop/time.h"
#include "gameplay/states/aiming_state.h"
#include "gameplay/states/context_holder_component.h"
#include "gameplay/states/game_state_base.h"

namespace zavudu {

bool CompareLogicFlag::Evaluate(LogicFlag flag, Context& context) {
  // Handled first because it needs no online model.
  if (flag == LogicFlag::Aiming) {
    const Ref<IAimingState> aiming = FindAimingState(context);
    return aiming && aiming->IsAiming();
  }
  const Ref<OnlineModel> online = context.TryGetSharedObject<OnlineModel>();
  if (!online) return false;
  switch (flag) {
    case LogicFlag::WaitingInternetConnection:
      // Offline after a manual check at 100 with a delta of 5, this holds until just before 105.
      return !online->hasInternetConnection.Value() &&
             engine::time::UnscaledNow() < online->manualCheckMoment + online->checkTimeDelta;
    case LogicFlag::HasInternetConnection: return online->hasInternetConnection.Value();
    case LogicFlag::HasActualDeploy: return online->hasActualDeploy.Value();
    case LogicFlag::Aiming: break;
  }
  return false;
}

void CompareLogicFlag::OnStart() {
  const Ref<ContextHolderComponent> holder = FindContextHolder(*this);
  context_ = holder ? holder->Top() : Ref<Context>();
}

engine::TaskStatus CompareLogicFlag::OnUpdate() {
  // With no context the value is false, so comparing to false succeeds.
  const bool value = context_ && Evaluate(variable_.Value(), *context_);
  return engine::SuccessIf(value == compareTo_.Value());
}

}  // namespace zavudu
