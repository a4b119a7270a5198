/*
 * Builds the ready-made tweens, mostly by pairing a getter and a setter of an object and passing
 * them through `To` to `Start`, which has the runner create and own the tween. The getter supplies
 * the start value when the tween begins, and the setter receives each step. The references
 * returned are for chaining settings before the tween first moves.
 */
#include "engine/tween/tweens.h"

#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/tween/tween_runner.h"

namespace engine::tween {
namespace {

// Each step reads the whole vector afresh and replaces one component: writing 5 to X of (2, 7, 0)
// gives (5, 7, 0). Tweens on different axes of one object can therefore run together.
ValueTween& OneAxis(SceneObject& object, Vec3 (Transform::*get)() const,
                    void (Transform::*set)(Vec3), Axis axis, float goal, float duration) {
  const int index = static_cast<int>(axis);
  const auto setAxis = [&object, get, set, index](float value) {
    Vec3 whole = (object.*get)();
    whole[index] = value;
    (object.*set)(whole);
  };
  return To(
      object, [&object, get, index] { return (object.*get)()[index]; }, setAxis, goal, duration);
}

// With no engine running there is nothing to kill, so `KillAllOf` and `KillAll` then do nothing.
TweenRunner* FindRunner() {
  return Engine::IsRunning() ? Engine::Current().Find<TweenRunner>() : nullptr;
}

}  // namespace

Sequence& NewSequence(const Tracked& owner) { return Get<TweenRunner>().Start<Sequence>(owner); }

// An empty sequence that only waits. The callback sits in the `OnComplete` slot, so setting
// `OnComplete` on the result replaces it. With no positive wait it runs at the first step, not
// within this call.
Tween& Delayed(const Tracked& owner, float seconds, Action callback) {
  return NewSequence(owner).AppendInterval(seconds).OnComplete(std::move(callback));
}

ValueTween& Start(const Tracked& owner, ValueTween::Getter get, ValueTween::Setter set,
                  TweenValue goal, float duration) {
  return Get<TweenRunner>().Start<ValueTween>(owner, std::move(get), std::move(set), goal,
                                              duration);
}

// The getter gives the fixed `from`, so `set` first hears of a value when the tween moves.
Tween& Float(const Tracked& owner, float from, float to, float duration,
             std::function<void(float)> set) {
  return To(
      owner, [from] { return from; }, std::move(set), to, duration);
}

Tween& Int(const Tracked& owner, int64_t from, int64_t to, float duration,
           std::function<void(int64_t)> set) {
  // Tweens a share from 0 to 1 and scales it in double: from 10 to 20, a share of 0.26 gives 12.6,
  // rounded to 13. At exactly 1 it hands over `to` itself, because a double cannot hold every
  // large 64-bit integer. An ease that overshoots passes the ends here too.
  return Float(owner, 0, 1, duration, [from, to, set = std::move(set)](float progress) {
    const auto start = static_cast<double>(from);
    set(progress == 1 ? to : std::llround(start + (static_cast<double>(to) - start) * progress));
  });
}

ValueTween& Move(SceneObject& object, Vec3 position, float duration) {
  return Property(object, &Transform::Position, &Transform::SetPosition, position, duration);
}

ValueTween& Move(SceneObject& object, Axis axis, float position, float duration) {
  return OneAxis(object, &Transform::Position, &Transform::SetPosition, axis, position, duration);
}

ValueTween& LocalMove(SceneObject& object, Vec3 position, float duration) {
  return Property(object, &Transform::LocalPosition, &Transform::SetLocalPosition, position,
                  duration);
}

ValueTween& LocalMove(SceneObject& object, Axis axis, float position, float duration) {
  return OneAxis(object, &Transform::LocalPosition, &Transform::SetLocalPosition, axis, position,
                 duration);
}

ValueTween& Scale(SceneObject& object, Vec3 scale, float duration) {
  return Property(object, &Transform::LocalScale, &Transform::SetLocalScale, scale, duration);
}

ValueTween& Scale(SceneObject& object, float scale, float duration) {
  return Scale(object, Vec3(scale), duration);
}

ValueTween& Scale(SceneObject& object, Axis axis, float scale, float duration) {
  return OneAxis(object, &Transform::LocalScale, &Transform::SetLocalScale, axis, scale, duration);
}

// From 350 to 10 this turns 20 degrees forward, through 360.
ValueTween& Rotate(SceneObject& object, Vec3 degrees, float duration) {
  return Property(object, &Transform::Euler, &Transform::SetEuler, degrees, duration).AsAngles();
}

ValueTween& LocalRotate(SceneObject& object, Vec3 degrees, float duration) {
  return Property(object, &Transform::LocalEuler, &Transform::SetLocalEuler, degrees, duration)
      .AsAngles();
}

// Without `AsAngles` the number is taken literally: from a reading of 350, a goal of 10 turns back
// by 340 degrees, and a goal of 370 goes forward by 20.
ValueTween& Rotate(SceneObject& object, Axis axis, float degrees, float duration) {
  return OneAxis(object, &Transform::Euler, &Transform::SetEuler, axis, degrees, duration);
}

ValueTween& LocalRotate(SceneObject& object, Axis axis, float degrees, float duration) {
  return OneAxis(object, &Transform::LocalEuler, &Transform::SetLocalEuler, axis, degrees,
                 duration);
}

// Tweens the added angles from zero, not the rotation, so 720 degrees makes two full turns. Each
// step is computed from the rotation at the start, so rounding does not build up, but turns made
// by other code meanwhile are overwritten.
ValueTween& RotateAboutWorld(SceneObject& object, Vec3 degrees, float duration) {
  // Shared by both lambdas: the getter records the rotation and the setter builds on it. It is
  // filled in already because `From` calls the setter at once and keeps `Begin` from calling the
  // getter.
  const auto start = std::make_shared<Quat>(object.Rotation());
  const auto begin = [&object, start] {
    *start = object.Rotation();
    return Vec3();
  };
  // The added turn stands on the left, which applies it about the world's axes after the starting
  // rotation.
  const auto turn = [&object, start](Vec3 added) { object.SetRotation(FromEuler(added) * *start); };
  return To(object, begin, turn, degrees, duration);
}

void Kill(const Ref<Tween>& tween, bool complete) {
  if (tween) tween->Kill(complete);
}

bool IsPlaying(const Ref<Tween>& tween) { return tween && tween->IsPlaying(); }

void KillAllOf(const Tracked& owner, bool complete) {
  if (TweenRunner* runner = FindRunner()) runner->Kill(&owner, complete);
}

bool IsAnyPlaying(const Tracked& owner) { return Get<TweenRunner>().IsPlayingFor(owner); }

// A null owner stands for all tweens in `TweenRunner::Kill`.
void KillAll() {
  if (TweenRunner* runner = FindRunner()) runner->Kill(nullptr, false);
}

}  // namespace engine::tween
