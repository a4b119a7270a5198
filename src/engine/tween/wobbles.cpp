// Punches and shakes: a value visits offsets from its start and comes back to it.
#include <algorithm>
#include <cmath>

#include "engine/loop/random.h"
#include "engine/math/scalar.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_runner.h"
#include "engine/tween/tweens.h"

namespace engine::tween {
namespace {

// A path of legs, each running from the offset before it, or from zero for the first, to its own.
struct Wobble {
  /// The last is zero.
  std::vector<Vec3> offsets;
  /// Whether each leg takes longer than the one before.
  bool slowing = true;
  // Shapes each leg by itself; the tween's own ease shapes the run through all of them.
  Ease legEase = Ease::Linear;
};

// Adds the offset for the current progress to the value found at the beginning. It writes the
// whole vector each step, so changes made to it elsewhere meanwhile are lost.
class WobbleTween final : public Tween {
 public:
  using Getter = Vec3 (Transform::*)() const;
  using Setter = void (Transform::*)(Vec3);

  WobbleTween(SceneObject& object, Getter get, Setter set, Wobble wobble, float duration)
      : Tween(object, duration, Ease::Linear),
        object_(object),
        get_(get),
        set_(set),
        wobble_(std::move(wobble)) {}

 private:
  void Begin() override { start_ = (*object_.*get_)(); }

  void Show(double progress) override {
    // `Seek` checks the owner but `ResetToStart` does not, so a rewind can get here after the
    // object is gone.
    if (object_) (*object_.*set_)(start_ + OffsetAt(static_cast<float>(progress)));
  }

  // When slowing, the legs last 1, 2, 3 and so on units. Four legs make 10 units, so progress 0.5
  // is time 5: legs one and two use up 3, and the remaining 2 is two thirds of the third leg.
  Vec3 OffsetAt(float progress) const {
    const auto legs = static_cast<float>(wobble_.offsets.size());
    float time = progress * (wobble_.slowing ? legs * (legs + 1) / 2 : legs);
    float legTime = 1;
    Vec3 from;
    for (const Vec3& to : wobble_.offsets) {
      if (time < legTime) return LerpUnclamped(from, to, Evaluate(wobble_.legEase, time / legTime));
      time -= legTime;
      if (wobble_.slowing) ++legTime;
      from = to;
    }
    // At progress 1 the time equals the sum of all legs and none of them matches, so the value
    // lands exactly on its start.
    return {};
  }

  Ref<SceneObject> object_;
  Getter get_;
  Setter set_;
  Wobble wobble_;
  Vec3 start_;
};

// At least two, one out and one back: 10 a second over 0.5 seconds gives 5, and over 0.1 seconds
// gives 2 instead of 1.
int LegCount(int vibrato, float duration) {
  return std::max(2, TruncateToInt(static_cast<float>(vibrato) * duration));
}

// For 4 legs this runs 1, 0.75, 0.5, 0.25.
float Remaining(int leg, int legs) {
  return 1 - static_cast<float>(leg) / static_cast<float>(legs);
}

// The random draws happen here, when the tween is made, so its loops and restarts repeat the same
// shake.
Wobble ShakeWobble(float duration, const Shake& shake) {
  const int legs = LegCount(shake.vibrato, duration);
  Wobble wobble{.offsets = std::vector<Vec3>(legs), .slowing = shake.fadeOut};
  float heading = Random().Range(0.0f, 360.0f);
  // The last offset is left at zero, which brings the value back to rest. `PunchScale` relies on
  // the same.
  for (int leg = 0; leg < legs - 1; ++leg) {
    // With a randomness of 0 each jolt goes exactly opposite to the last, such as 30 and then 210
    // degrees.
    heading += 180 + Random().Range(-shake.randomness, shake.randomness);
    const float tilt = Random().Range(-shake.randomness, shake.randomness);
    // The heading picks a direction in the XY plane, and the tilt then swings it out of that plane
    // about the up axis.
    const Vec3 direction = AngleAxis(tilt, kUp) * AngleAxis(heading, kForward) * kRight;
    wobble.offsets[leg] = direction * shake.strength * (shake.fadeOut ? Remaining(leg, legs) : 1);
  }
  return wobble;
}

}  // namespace

Tween& PunchScale(SceneObject& object, Vec3 punch, float duration, int vibrato, float elasticity) {
  const int legs = LegCount(vibrato, duration);
  Wobble wobble{.offsets = std::vector<Vec3>(legs), .legEase = Ease::OutQuad};
  for (int leg = 0; leg < legs - 1; ++leg) {
    // Even legs go out and odd ones swing past rest. With 4 legs and elasticity 0.5 the factors
    // are 1, -0.375, 0.5 and the final 0; with elasticity 0 the odd legs stop at rest.
    wobble.offsets[leg] = punch * Remaining(leg, legs) * (leg % 2 ? -Clamp01(elasticity) : 1);
  }
  return Get<TweenRunner>().Start<WobbleTween>(
      object, &Transform::LocalScale, &Transform::SetLocalScale, std::move(wobble), duration);
}

Tween& ShakePosition(SceneObject& object, float duration, const Shake& shake) {
  return Get<TweenRunner>().Start<WobbleTween>(object, &Transform::LocalPosition,
                                               &Transform::SetLocalPosition,
                                               ShakeWobble(duration, shake), duration);
}

Tween& ShakeRotation(SceneObject& object, float duration, const Shake& shake) {
  return Get<TweenRunner>().Start<WobbleTween>(object, &Transform::LocalEuler,
                                               &Transform::SetLocalEuler,
                                               ShakeWobble(duration, shake), duration);
}

}  // namespace engine::tween
