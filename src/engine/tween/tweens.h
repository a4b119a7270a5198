#pragma once

#include <functional>

#include "engine/tween/sequence.h"
#include "engine/tween/value_tween.h"

namespace engine {

class SceneObject;

/// Makes tweens: `tween::Scale(icon, 1.2f, 0.3f).SetEase(Ease::OutBack)`. The first argument is the
/// tween's owner, and durations are seconds. ui/ui_tweens.h has the ones for widgets.
namespace tween {

Sequence& NewSequence(const Tracked& owner);
/// Calls `callback` after that many seconds.
Tween& Delayed(const Tracked& owner, float seconds, Action callback);

ValueTween& Start(const Tracked& owner, ValueTween::Getter get, ValueTween::Setter set,
                  TweenValue goal, float duration);

/// Any float, vector or colour, through two lambdas that are called only while `owner` lives.
template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get>>>
ValueTween& To(const Tracked& owner, Get get, Set set, std::type_identity_t<T> goal,
               float duration) {
  return Start(owner, {&owner, [get] { return TweenValue(get()); }},
               {&owner, [set](TweenValue value) { set(value.As<T>()); }}, goal, duration);
}

/// A property: `Property(camera, &Camera::FieldOfView, &Camera::SetFieldOfView, 30, 1)`.
template <class Owner, class Get, class Set>
ValueTween& Property(Owner& owner, Get get, Set set,
                     std::decay_t<std::invoke_result_t<Get, Owner&>> goal, float duration) {
  return To(
      owner, [&owner, get] { return std::invoke(get, owner); },
      [&owner, set](auto value) { std::invoke(set, owner, value); }, goal, duration);
}

/// Hands `set` a number that runs between two ends; `Int` rounds it.
Tween& Float(const Tracked& owner, float from, float to, float duration,
             std::function<void(float)> set);
Tween& Int(const Tracked& owner, int64_t from, int64_t to, float duration,
           std::function<void(int64_t)> set);

enum class Axis { X, Y, Z };

// The forms with an axis leave the other two alone.
ValueTween& Move(SceneObject& object, Vec3 position, float duration);
ValueTween& Move(SceneObject& object, Axis axis, float position, float duration);
ValueTween& LocalMove(SceneObject& object, Vec3 position, float duration);
ValueTween& LocalMove(SceneObject& object, Axis axis, float position, float duration);
ValueTween& Scale(SceneObject& object, Vec3 scale, float duration);
ValueTween& Scale(SceneObject& object, float scale, float duration);
ValueTween& Scale(SceneObject& object, Axis axis, float scale, float duration);
/// To Euler angles by the shortest way; with `SetRelative`, by them, however far that is.
ValueTween& Rotate(SceneObject& object, Vec3 degrees, float duration);
ValueTween& LocalRotate(SceneObject& object, Vec3 degrees, float duration);
/// To one Euler angle as a plain number, from its reading in [0, 360).
ValueTween& Rotate(SceneObject& object, Axis axis, float degrees, float duration);
ValueTween& LocalRotate(SceneObject& object, Axis axis, float degrees, float duration);
/// Adds a turn about the world's axes.
ValueTween& RotateAboutWorld(SceneObject& object, Vec3 degrees, float duration);

/// Springs out by `punch` and swings back to rest, `vibrato` swings a second. `elasticity`, from 0
/// to 1, is how far it swings past the start.
Tween& PunchScale(SceneObject& object, Vec3 punch, float duration, int vibrato = 10,
                  float elasticity = 1);

struct Shake {
  /// The reach along each axis, in local units or degrees.
  Vec3 strength{1};
  /// Jolts a second.
  int vibrato = 10;
  /// Degrees by which a jolt may differ from straight back.
  float randomness = 90;
  bool fadeOut = true;
};
/// These end where they began.
Tween& ShakePosition(SceneObject& object, float duration, const Shake& shake);
Tween& ShakeRotation(SceneObject& object, float duration, const Shake& shake);

/// These accept a tween that is already gone.
void Kill(const Ref<Tween>& tween, bool complete = false);
bool IsPlaying(const Ref<Tween>& tween);
/// By owner or target. A tween inside a sequence goes only with its sequence.
void KillAllOf(const Tracked& owner, bool complete = false);
bool IsAnyPlaying(const Tracked& owner);
void KillAll();

}  // namespace tween
}  // namespace engine
