/*
 * Draws the press and disabled looks into the paint state, deriving the press from the time since
 * the pressed state last changed, and turns clicks into Clicked or Refused.
 */
#include "engine/ui/controls/button.h"

#include "engine/loop/time.h"
#include "engine/math/scalar.h"
#include "engine/tween/ease.h"
#include "engine/ui/graphics/graphic.h"

namespace engine {

void Button::Fields(FieldList& fields) {
  Control::Fields(fields);
  fields.Add("graphic", graphic_);
  fields.Add("pressScale", pressScale_);
  fields.Add("disabledTint", disabledTint_);
}

void Button::Restyle(PaintState& state) const {
  constexpr float kPressSeconds = 0.06f;
  constexpr float kReleaseSeconds = 0.22f;
  if (!Interactable()) state.tint = state.tint * disabledTint_;
  const auto age = static_cast<float>(time::UnscaledNow() - changedAt_);
  // OutBack runs past 1 on release, so depth dips below 0 and the unclamped lerp overshoots: depth
  // -0.1 with a press scale of 0.93 gives 1.007.
  const float depth = pressed_ ? Evaluate(Ease::OutQuad, age / kPressSeconds)
                               : 1 - Evaluate(Ease::OutBack, age / kReleaseSeconds);
  if (depth != 0) AddMotion(state, LerpUnclamped(1.0f, pressScale_, depth), 0);
}

Graphic* Button::TargetGraphic() const {
  return graphic_ ? graphic_.Get() : Object().GetComponentInChildren<Graphic>();
}

void Button::OnPointerClick(const PointerEvent&) {
  if (IsUsable())
    Clicked.Raise();
  else
    Refused.Raise();
}

void Button::SetPressed(bool pressed) {
  // Only a real change restarts the clock; a pointer exit after a release would otherwise replay
  // the ease.
  if (std::exchange(pressed_, pressed) != pressed) changedAt_ = time::UnscaledNow();
}

}  // namespace engine
