/*
 * Blends four channels from a start to a goal and passes the result to a setter, with the start
 * either given beforehand or read in `Begin`.
 */
#include "engine/tween/value_tween.h"

#include "engine/math/scalar.h"

namespace engine {

ValueTween::ValueTween(const Tracked& owner, Getter get, Setter set, TweenValue goal,
                       float duration)
    : Tween(owner, duration, Ease::Unset),
      get_(std::move(get)),
      set_(std::move(set)),
      goal_(goal.channels) {}

ValueTween& ValueTween::From(TweenValue start) {
  start_ = start.channels;
  hasStart_ = true;
  set_(start);
  return *this;
}

// With the value at 3 and a goal of 10 it jumps to 10, or to 13 if relative, and returns to 3.
ValueTween& ValueTween::FromGoal(bool relative) {
  const Vec4 now = get_().channels;
  const Vec4 given = std::exchange(goal_, now);
  return From(relative ? now + given : given);
}

ValueTween& ValueTween::SetRelative(bool relative) {
  relative_ = relative;
  return *this;
}

ValueTween& ValueTween::AsAngles() {
  angles_ = true;
  return *this;
}

// Rewrites `goal_` in place, so it must run once only; a second run would add a relative offset
// again.
void ValueTween::Begin() {
  if (!hasStart_) start_ = get_().channels;
  if (relative_ && !hasStart_) {
    goal_ += start_;
  } else if (angles_) {
    // From 350 to 10 the goal becomes 370. The fourth channel is not an angle.
    for (int i = 0; i < 3; ++i) goal_[i] = start_[i] + DeltaAngle(start_[i], goal_[i]);
  }
}

void ValueTween::Show(double progress) {
  // The goal is passed on exactly, free of rounding in the blend. Other progress may lie outside 0
  // to 1 when the ease overshoots.
  set_(progress == 1 ? goal_ : LerpUnclamped(start_, goal_, static_cast<float>(progress)));
}

}  // namespace engine
