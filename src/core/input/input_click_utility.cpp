/*
 * Sorts each press of a pointer into a click or a hold. `Press` sets a deadline, `Update` turns
 * the press into a hold once it lasts too long or strays too far, and `Release` raises the
 * matching end event. The owner must keep the pointer's positions current, since the distance is
 * measured from them.
 */
#include "core/input/input_click_utility.h"

#include "core/input/input_model.h"
#include "core/time/engine_events.h"

namespace zavudu {

void InputClickUtility::Initialize() {
  model_ = GetSharedObject<InputModel>();
  AddDisposable(context->events.Subscribe<EngineUpdateEvent>(this, &InputClickUtility::Update));
}

void InputClickUtility::OnDispose() {
  for (auto* event : {&Pressed, &Clicked, &Released, &ClickFailed, &HoldStarted,
                      &HoldStartedByDistance, &HoldStartedByDuration, &HoldEnded}) {
    event->Clear();
  }
}

void InputClickUtility::Press() {
  State = ClickState::PRESSED;
  clickMoment_ = EngineEventInfo::unscaledTime + model_->clickDurationTreshold;
  Pressed.SafeInvoke(instance_);
}

void InputClickUtility::Release() {
  if (State == ClickState::HOLDING) {
    HoldEnded.SafeInvoke(instance_);
  } else if (State == ClickState::PRESSED && EngineEventInfo::unscaledTime < clickMoment_ &&
             InsideThreshold()) {
    State = ClickState::CLICKED;
    Clicked.SafeInvoke(instance_);
  }
  clickMoment_ = 0;
  Released.SafeInvoke(instance_);
  // Comes after the handlers, so `IsPressed` is still true while `Released` runs.
  State = ClickState::IDLE;
}

bool InputClickUtility::InsideThreshold() const {
  return glm::distance(instance_.StartPressPosition, instance_.CurrentPosition) <
         model_->clickDistanceTreshold;
}

void InputClickUtility::Update() {
  // Duration wins when both limits are passed at once.
  const bool tooLong = EngineEventInfo::unscaledTime > clickMoment_;
  if (State != ClickState::PRESSED || (!tooLong && InsideThreshold())) return;
  // Set before the events, so handlers see the hold and later updates return early.
  State = ClickState::HOLDING;
  ClickFailed.SafeInvoke(instance_);
  HoldStarted.SafeInvoke(instance_);
  (tooLong ? HoldStartedByDuration : HoldStartedByDistance).SafeInvoke(instance_);
}

}  // namespace zavudu
