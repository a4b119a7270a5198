/*
 * Follows each finger from its press on a control to its lift, once a frame in the input phase. A
 * finger holds the control it pressed and, once it has moved far enough, the one that took its
 * drag; these may differ. Hooks go through `Call`, as any of them may disable or destroy a
 * control.
 */
#include "engine/ui/input/pointer_router.h"

#include <algorithm>

#include "engine/ui/input/hit_test.h"

namespace engine {
namespace {

/// In pixels.
constexpr float kDragThreshold = 10;

Control* ControlAbove(const Control& control) { return ControlOf(control.Object().Parent()); }

}  // namespace

PointerRouter::PointerRouter() {
  Engine::Current().Phase(FramePhase::Input).Add(this, &PointerRouter::Route);
}

void PointerRouter::Route() {
  for (const Touch& touch : input_.Touches()) {
    if (touch.phase == TouchPhase::Began) Press(touch);
    const auto finger = std::ranges::find(fingers_, touch.fingerId,
                                          [](const Finger& each) { return each.event.fingerId; });
    // A touch that began off every control has no entry, so sliding onto one later does nothing.
    if (finger == fingers_.end()) continue;
    // The exchange stores the new position and yields the old one, so the delta is right only
    // while both happen in this one step.
    finger->event.delta = touch.position - std::exchange(finger->event.position, touch.position);
    if (finger->event.delta != Vec2()) Move(*finger);
    if (touch.IsDown()) continue;
    Release(*finger, touch.phase == TouchPhase::Canceled);
    fingers_.erase(finger);
  }
  if (input_.ScrollDelta() != 0) TurnWheel();
}

void PointerRouter::Press(const Touch& touch) {
  Control* control = isCovered(touch.position) ? nullptr : ControlAt(touch.position);
  if (!control) return;
  fingers_.push_back(
      {.event = {touch.fingerId, touch.position, touch.position}, .pressed = control});
  Call(control, &Control::OnPointerDown, fingers_.back().event);
}

void PointerRouter::Move(Finger& finger) {
  const PointerEvent& event = finger.event;
  if (finger.pressed) {
    const bool over = finger.pressed == ControlAt(event.position);
    // Calls the exit hook once for each time the finger slides off; coming back over the control
    // arms it again.
    if (std::exchange(finger.overPressed, over) && !over)
      Call(finger.pressed, &Control::OnPointerExit, event);
  }
  // Measured from the press, not from the last frame: two moves of 6 pixels the same way begin a
  // drag on the second, at 12.
  if (!finger.dragged && glm::distance(event.position, event.pressPosition) >= kDragThreshold)
    TryBeginDrag(finger);
  Call(finger.dragged, &Control::OnDrag, event);
}

void PointerRouter::TryBeginDrag(Finger& finger) {
  Control* taker = finger.pressed.Get();
  while (taker && !taker->TakesDrag(finger.event)) taker = ControlAbove(*taker);
  if (!taker) return;
  finger.dragged = taker;
  // The pressed control is cleared before its hook runs, so the later release gives it neither a
  // second up nor a click.
  if (finger.pressed != taker)
    Call(std::exchange(finger.pressed, nullptr), &Control::OnPointerUp, finger.event);
  Call(finger.dragged, &Control::OnBeginDrag, finger.event);
}

void PointerRouter::Release(const Finger& finger, bool canceled) {
  // Settled before `OnPointerUp`, whose hook may move, hide or destroy the control. If both sides
  // are null this is true, but `Call` then does nothing.
  const bool clicked = !canceled && finger.pressed == ControlAt(finger.event.position);
  Call(finger.pressed, &Control::OnPointerUp, finger.event);
  if (clicked) Call(finger.pressed, &Control::OnPointerClick, finger.event);
  Call(finger.dragged, &Control::OnEndDrag, finger.event);
}

void PointerRouter::TurnWheel() {
  if (isCovered(input_.MousePosition())) return;
  Control* control = ControlAt(input_.MousePosition());
  while (control && !control->OnWheel(input_.ScrollDelta())) control = ControlAbove(*control);
}

void PointerRouter::Call(const Ref<Control>& control, void (Control::*hook)(const PointerEvent&),
                         const PointerEvent& event) {
  if (control && control->IsActiveAndEnabled()) Guarded([&] { (*control.*hook)(event); });
}

}  // namespace engine
