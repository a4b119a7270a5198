#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/tween/tween.h"

namespace engine {

/// A number, vector or colour, as a tween holds it.
struct TweenValue {
  TweenValue(float value = 0) : channels(value, 0, 0, 0) {}
  TweenValue(Vec2 value) : channels(value, 0, 0) {}
  TweenValue(Vec3 value) : channels(value, 0) {}
  TweenValue(Vec4 value) : channels(value) {}
  TweenValue(Color value) : channels(value.r, value.g, value.b, value.a) {}

  template <class T>
  T As() const {
    if constexpr (std::is_same_v<T, Color>) {
      return {channels.r, channels.g, channels.b, channels.a};
    } else if constexpr (std::is_same_v<T, float>) {
      return channels.x;
    } else {
      return T(channels);
    }
  }

  Vec4 channels;
};

/// Takes one value to a goal, from whatever it is when the tween begins.
class ValueTween final : public Tween {
 public:
  using Getter = Delegate<TweenValue()>;
  using Setter = Delegate<void(TweenValue)>;

  ValueTween(const Tracked& owner, Getter get, Setter set, TweenValue goal, float duration);

  /// Starts from `start`, to which the value jumps at once.
  ValueTween& From(TweenValue start);
  /// Runs the other way: the value jumps at once to the goal, or by it with `relative`, and comes
  /// back to what it is now.
  ValueTween& FromGoal(bool relative = false);
  /// The goal is an offset from the start. Changes nothing after `From` or `FromGoal`.
  ValueTween& SetRelative(bool relative = true);
  /// The channels are degrees, and each turns the shortest way to a goal that is not relative.
  ValueTween& AsAngles();

 private:
  void Begin() override;
  void Show(double progress) override;

  Getter get_;
  Setter set_;
  Vec4 start_;
  Vec4 goal_;
  bool hasStart_ = false;
  bool relative_ = false;
  bool angles_ = false;
};

}  // namespace engine
