/*
 * Works out a scale and a turn from the unscaled clock at each restyle, so it keeps no running
 * state.
 */
#include "engine/ui/graphics/idle_motion.h"

#include <cmath>

#include "engine/loop/time.h"
#include "engine/math/scalar.h"

namespace engine {

void IdleMotion::Fields(FieldList& fields) {
  fields.Add("spin", spin_);
  fields.Add("pulse", pulse_);
  fields.Add("period", period_);
}

void IdleMotion::Restyle(PaintState& state) const {
  const double now = time::UnscaledNow();
  const double breath = period_ > 0 ? std::sin(now / period_ * 2 * kPi) : 0;
  // Wrapped to a single turn while still a double, because a large angle would lose precision as a
  // float.
  AddMotion(state, static_cast<float>(1 + pulse_ * breath),
            static_cast<float>(std::fmod(now * spin_, 360)));
}

}  // namespace engine
