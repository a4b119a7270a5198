#pragma once

#include "core/events/event.h"
#include "engine/math/vector.h"
#include "engine/tween/ease.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class SceneObject;
class Tween;
}  // namespace engine

namespace zavudu {

/// How an element comes and goes, in real time. This base does both at once.
class TweenPreset : public Tracked {
 public:
  virtual void PlayForward(const Action& done = {});
  virtual void PlayBackwards(const Action& done = {});
  /// Called before each show and hide.
  virtual void Stop() {}
  /// Jumps to the end of what is playing, and runs its callback.
  void Finish();
  void Dispose();

  /// Only this base raises them.
  Event<> OnPlayForwardComplete;
  Event<> OnPlayBackwardsComplete;

 protected:
  /// Replaces what is playing.
  void Run(engine::Tween& tween, const Action& done);
  /// Stops what is playing without completing it.
  void Kill();

 private:
  Ref<engine::Tween> tween_;
};

/// Slides between two anchored positions, always from the far end.
class PositionTween final : public TweenPreset {
 public:
  PositionTween(engine::SceneObject& object, engine::Vec2 from, engine::Vec2 to, float duration);

  void PlayForward(const Action& done = {}) override { Slide(from_, to_, done); }
  void PlayBackwards(const Action& done = {}) override { Slide(to_, from_, done); }

 private:
  void Slide(engine::Vec2 from, engine::Vec2 to, const Action& done);

  Ref<engine::RectTransform> rectTransform_;
  engine::Vec2 from_;
  engine::Vec2 to_;
  float duration_;
};

/// Fades the object's canvas group, which it adds when there is none.
class FaderTween final : public TweenPreset {
 public:
  FaderTween(engine::SceneObject& object, float duration)
      : FaderTween(object, duration, duration) {}
  FaderTween(engine::SceneObject& object, float durationForward, float durationBackwards);

  void PlayForward(const Action& done = {}) override { Fade(0, 1, durationForward_, done); }
  void PlayBackwards(const Action& done = {}) override { Fade(1, 0, durationBackwards_, done); }
  void Stop() override { Finish(); }

 private:
  void Fade(float from, float to, float duration, const Action& done);

  Ref<engine::CanvasGroup> canvasGroup_;
  float durationForward_;
  float durationBackwards_;
};

namespace EaseUtils {

/// The ease of a content row; `Unset` for a number that names none.
engine::Ease GetEase(int32_t number);

}  // namespace EaseUtils
}  // namespace zavudu
