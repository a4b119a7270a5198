#pragma once

#include "animation/playback/animator_step_reporter.h"
#include "animation/playback/animator_updater.h"
#include "core/context/context.h"
#include "foundation/text/to_text.h"

namespace zavudu {

/// All that drives one animator. It steps in each frame update of its context until it is disposed,
/// and at first does not animate a mob that is out of sight.
class AnimatorHolder final : public Tracked {
 public:
  explicit AnimatorHolder(Context& context);

  /// Ignores an empty one.
  void SetAnimator(const Ref<IAnimator>& animator);
  const Ref<IAnimator>& GetAnimator() const { return state_.Animator(); }
  void SetController(const std::shared_ptr<engine::OverrideController>& controller);
  void Initialize();

  /// See `AnimatorPlayer`.
  bool Play(const AnimationRequest& args) { return player_.Play(args); }
  void Play(const std::string& stateName, float duration, float transitionDuration, int layer,
            float normalizedOffset) {
    player_.Play(stateName, duration, transitionDuration, layer, normalizedOffset);
  }
  void UpdateState() { updater_.UpdateState(); }

  /// The animator can play now.
  bool Loaded() { return state_.IsReady(); }
  bool IsClipInProgress() const { return state_.ClipInProgress(); }
  /// Null before the first play and after running.
  const ClipRef& LastClip() const { return state_.LastClip; }

  void Enable() { settings_.SetEnabled(true); }
  void SetCullingMode(engine::AnimatorCullingMode mode) { model.SetAnimatorCullingMode(mode); }
  void SetWalkSpeed(float speed) { model.SetWalkSpeed(speed); }
  void SetDirection(engine::Vec3 direction) { model.SetDirection(direction); }
  void Dirtify() { model.dirty = true; }

  void Dispose();
  std::string ToString() const { return "AnimatorHolder " + ToText(GetAnimator()); }

  AnimatorModel model;

 private:
  AnimatorState state_{model};
  AnimatorPlaySpeed playSpeed_{model, state_};
  AnimatorSettings settings_{playSpeed_};
  AnimatorPlayer player_{model, state_, playSpeed_};
  AnimatorUpdater updater_{model, state_, settings_, player_};
  AnimatorStepReporter stepReporter_;
  Subscription subscription_;
};

}  // namespace zavudu
