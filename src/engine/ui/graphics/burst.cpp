/*
 * Counts unscaled time from each enabling and turns it into a scale, a turn and a fade for the
 * paint state, until the object is deactivated.
 */
#include "engine/ui/graphics/burst.h"

#include <algorithm>

#include "engine/loop/time.h"
#include "engine/scene/scene_object.h"

namespace engine {

void Burst::Fields(FieldList& fields) {
  fields.Add("duration", duration_);
  fields.Add("from", from_);
  fields.Add("spin", spin_);
}

void Burst::OnEnable() { age_ = 0; }

void Burst::OnUpdate() {
  age_ += time::UnscaledDelta();
  if (age_ >= duration_) Object().SetActive(false);
}

// A duration of 0 counts as finished, which avoids dividing by it.
float Burst::Progress() const { return duration_ > 0 ? std::min(age_ / duration_, 1.0f) : 1; }

void Burst::Restyle(PaintState& state) const {
  const float t = Progress();
  // It springs up over the first third and fades over the rest.
  const float grow = std::min(t * 3, 1.0f);
  // Fast at first, then slowing: halfway, 0.5 becomes 0.75, so a `from_` of 0.4 gives a scale of
  // 0.85.
  const float eased = 1 - (1 - grow) * (1 - grow);
  AddMotion(state, from_ + (1 - from_) * eased, spin_ * t);
  // The factor 1.5 spreads the fade over the last two thirds: 0.5 is left at t = 2/3 and nothing
  // at 1.
  const float fade = t < 1.0f / 3 ? 1 : 1 - (t - 1.0f / 3) * 1.5f;
  state.tint.a *= std::max(fade, 0.0f);
}

}  // namespace engine
