#pragma once

#include <vector>

#include "animation/requests/animation_args.h"
#include "core/context/context.h"
#include "foundation/pools/rent_pool.h"

namespace zavudu {

class AnimatorHolder;
class AnimatorLayerHolder;

/// Finds the clip for each request and hands the request to every animator of a mob.
class AnimatorStatesController : public virtual Tracked, public virtual IDisposable {
 public:
  explicit AnimatorStatesController(Ref<Context> context);
  ~AnimatorStatesController() override;

  /// False when it started nowhere, as when no clip matches; no callback will run then.
  bool Play(AnimationRequest args);
  void Play(const std::string& stateName, std::optional<float> transitionDuration = {});
  void Play(const std::string& stateName, Ref<ITaskQueue> queue,
            std::optional<float> transitionDuration);

  /// Null on a miss. Among variants each is taken once before any repeats, unless another tag is
  /// asked for in between; the choice is written into the request's `index`.
  virtual ClipRef TryGetClip(AnimationArgs& args) = 0;
  ClipRef TryGetClip(const std::string& stateName);
  /// Every variant; empty on a miss.
  virtual std::vector<ClipRef> TryGetClips(const std::string& stateName) = 0;

  /// What is installed on the animators.
  virtual const std::shared_ptr<engine::OverrideController>& Controller() const = 0;
  void AddAnimator(AnimatorHolder& holder);
  /// Tells every animator's model which idle and run clips there are now.
  void UpdateIdle();
  void Initialize();

  void Dispose() override { initArgs.reset(); }
  std::string ToString() const;

  std::vector<Ref<AnimatorHolder>> TargetAnimators;
  /// The last request that was marked `initPose`.
  AnimationRequest initArgs;
  /// The clip events of every request played here, once for each play.
  Event<const std::string&> OnAnimationEvent;
  Event<const AnimationArgs&> AnimationStarted;

 protected:
  ClipRef FindClip(AnimatorLayerHolder& layer, AnimationArgs& args);

  bool hasWalk_ = false;

 private:
  bool PlayOn(AnimatorHolder& holder, const AnimationRequest& args);
  void UpdateInitArgs(AnimatorHolder& holder);
  void RelayEvent(const std::string& name) { OnAnimationEvent.SafeInvoke(name); }

  Ref<Context> context_;
  /// A choice among variants has been made since the cycle began.
  bool hasQueueAnimations_ = false;
  std::string lastStateName_;
  std::unique_ptr<RentPool<PlayAnimationTask>> pool_;
};

}  // namespace zavudu
