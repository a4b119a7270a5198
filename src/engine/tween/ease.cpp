/*
 * Maps progress from 0 to 1 onto an eased value. Only the "in" curve of each family is written
 * out; the "out" form is that curve turned about the middle, and "in-out" joins two half-size
 * copies. The flash eases run a single stroke three times.
 */
#include "engine/tween/ease.h"

#include <cmath>

#include "engine/math/scalar.h"

namespace engine {
namespace {

// In the order of `Ease`, since `Evaluate` casts a position to this.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };

// Four arcs of one parabola; neighbours meet at 1, where 7.5625 is 2.75 squared.
float BounceOut(float t) {
  const auto arc = [t](float middle, float floor) {
    const float x = t - middle / 2.75f;
    return 7.5625f * x * x + floor;
  };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
  return t < 2.5f / 2.75f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

/// `halved` is for one half of an in-out ease, where the springy families swing differently.
float EaseIn(Family family, float t, bool halved) {
  const float period = halved ? 0.45f : 0.3f;
  const float overshoot = halved ? 1.70158f * 1.525f : 1.70158f;
  switch (family) {
    case Family::Sine: return 1 - std::cos(t * kPi / 2);
    case Family::Quad: return t * t;
    case Family::Cubic: return t * t * t;
    case Family::Quart: return t * t * t * t;
    case Family::Quint: return t * t * t * t * t;
    case Family::Expo: return std::exp2(10 * (t - 1));
    case Family::Circ: return 1 - std::sqrt(1 - t * t);
    case Family::Elastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / period);
    case Family::Back: return t * t * ((overshoot + 1) * t - overshoot);
    case Family::Bounce: return 1 - BounceOut(1 - t);
  }
  return t;
}

/// There, back and there again, each way eased by `stroke`.
float Flash(Ease stroke, float t) {
  const float strokes = t * 3;
  // At t = 0.5 there are 1.5 strokes done, so the way back is at 0.5.
  return Evaluate(stroke, strokes < 2 ? 1 - std::abs(strokes - 1) : strokes - 2);
}

}  // namespace

float Evaluate(Ease ease, float t) {
  // Makes the ends exact: the exponential curve alone would start at 2^-10 instead of 0.
  if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);
  if (ease == Ease::Flash) return Flash(Ease::Linear, t);
  if (ease == Ease::InFlash) return Flash(Ease::InQuad, t);
  if (ease == Ease::OutFlash) return Flash(Ease::OutQuad, t);
  if (ease == Ease::InOutFlash) return Flash(Ease::InOutQuad, t);
  if (ease < Ease::InSine || ease > Ease::InOutBounce) ease = Ease::OutQuad;

  // Each family has its in, out and in-out forms in that order.
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  // Position 7 is family 2, `Cubic`, and its remainder 1 picks the out form.
  const auto family = static_cast<Family>(index / 3);
  if (index % 3 == 0) return EaseIn(family, t, false);
  if (index % 3 == 1) return 1 - EaseIn(family, 1 - t, false);
  // `Quad` at 0.75 gives 1 - 0.25 / 2 = 0.875.
  return t < 0.5f ? EaseIn(family, 2 * t, true) / 2 : 1 - EaseIn(family, 2 - 2 * t, true) / 2;
}

}  // namespace engine
