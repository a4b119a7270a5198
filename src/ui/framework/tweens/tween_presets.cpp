/*
 * Runs show and hide animations with at most one tween per preset. The slide and fade presets pass
 * their tween to Run, which replaces the one in `tween_` and attaches the caller's callback; the
 * base class plays nothing and completes at once. Finish completes the current tween, while Kill
 * drops it.
 */
#include "ui/framework/tweens/tween_presets.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"

namespace zavudu {

namespace tween = engine::tween;

void TweenPreset::PlayForward(const Action& done) {
  OnPlayForwardComplete.SafeInvoke();
  done();
}

void TweenPreset::PlayBackwards(const Action& done) {
  OnPlayBackwardsComplete.SafeInvoke();
  done();
}

// `tween_` is emptied before the completing kill, so a callback that starts another tween here
// does not have it cleared afterwards.
void TweenPreset::Finish() { tween::Kill(std::exchange(tween_, nullptr), true); }

void TweenPreset::Dispose() {
  OnPlayForwardComplete.Clear();
  OnPlayBackwardsComplete.Clear();
  tween::Kill(tween_);
}

void TweenPreset::Kill() { tween::Kill(std::exchange(tween_, nullptr)); }

void TweenPreset::Run(engine::Tween& tween, const Action& done) {
  // The old tween is not completed, so its `done` does not run.
  tween::Kill(tween_);
  tween_ = tween.SetUnscaled().SetTarget(*this).OnComplete(done);
}

PositionTween::PositionTween(engine::SceneObject& object, engine::Vec2 from, engine::Vec2 to,
                             float duration)
    : rectTransform_(engine::RectTransform::OfAuthored(object)),
      from_(from),
      to_(to),
      duration_(duration) {}

void PositionTween::Slide(engine::Vec2 from, engine::Vec2 to, const Action& done) {
  // Starts at `from` even if an interrupted slide stopped halfway.
  Run(tween::AnchoredMove(*rectTransform_, to, duration_).From(from), done);
}

FaderTween::FaderTween(engine::SceneObject& object, float durationForward, float durationBackwards)
    : canvasGroup_(object.GetOrAddComponent<engine::CanvasGroup>()),
      durationForward_(durationForward),
      durationBackwards_(durationBackwards) {}

void FaderTween::Fade(float from, float to, float duration, const Action& done) {
  if (canvasGroup_) return Run(tween::Fade(*canvasGroup_, to, duration).From(from), done);
  // Without its canvas group the fade ends here: the running one stops and `done` never runs.
  Kill();
}

engine::Ease EaseUtils::GetEase(int32_t number) {
  // 0, negative numbers and those above `InOutFlash` become `Unset`.
  const bool known = number >= 1 && number <= static_cast<int32_t>(engine::Ease::InOutFlash);
  return known ? static_cast<engine::Ease>(number) : engine::Ease::Unset;
}

}  // namespace zavudu
