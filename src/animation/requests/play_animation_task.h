#pragma once

#include "animation/requests/animation_args.h"
#include "core/tasks/task.h"
#include "foundation/pools/rent_pool.h"

namespace zavudu {

class AnimatorHolder;

/// One play of a request on one animator. It times the clip's events and its end in scaled time,
/// whatever the animator goes on to do. It never completes for a looping request, for one without a
/// clip, or on an animator that is not ready.
class PlayAnimationTask final : public AsynchronousTask, public IRollPoolItem {
 public:
  void Bind(AnimationRequest args, AnimatorHolder& animator, RentPool<PlayAnimationTask>& pool);

  void Start() override;
  void OnRelease() override { Args.reset(); }
  std::string ToString() const override { return "PlayAnimationTask " + debugClipName; }

  std::string debugClipName;
  AnimationRequest Args;

 private:
  void PlayClip();
  void After(float seconds, Action action);
  static void Finish(const AnimationRequest& args, const Ref<PlayAnimationTask>& task);

  Ref<RentPool<PlayAnimationTask>> pool_;
  Ref<AnimatorHolder> animator_;
};

}  // namespace zavudu
