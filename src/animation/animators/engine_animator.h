/*
 * Adapts the engine's animator to the common interface, and supplies the factory that wraps one
 * found on an object. Most operations go straight to the component; CrossFade also keeps the
 * duration it was given, because the next blend is measured against it. The wrapper must therefore
 * live as long as its component is being played through it.
 */
#pragma once

#include "animation/animators/animator_interface.h"
#include "engine/animator/animator.h"

namespace zavudu {

/// Over the engine's state-machine animator.
class EngineAnimator final : public IAnimator {
 public:
  explicit EngineAnimator(engine::Animator& animator) : animator_(animator) {}

  // Returned by reference, so it is valid only while this wrapper lives; ComponentOf returns a
  // copy.
  const Ref<engine::Animator>& Animator() const { return animator_; }
  /// The component behind `animator`; empty when it is of another kind, or null.
  static Ref<engine::Animator> ComponentOf(const IAnimator* animator);

  float Speed() const override { return animator_->Speed(); }
  void SetSpeed(float speed) override { animator_->SetSpeed(speed); }
  engine::Component* Object() const override { return animator_.Get(); }
  // The presence of overrides on the component is what decides.
  bool SupportWalk() const override { return animator_->Overrides() != nullptr; }
  void CrossFade(const std::string& stateName, float duration, float transitionDuration, int layer,
                 float normalizedOffset) override;
  bool IsReady() const override;
  void SetFloat(engine::ParameterId id, float value) override { animator_->SetFloat(id, value); }
  void Update(float deltaTime) override { animator_->Update(deltaTime); }
  std::optional<AnimatorData> GetClipsData() const override { return std::nullopt; }

 private:
  Ref<engine::Animator> animator_;
  // Seconds of the state started last; 0 means that CrossFade has not yet set one.
  float lastAnimationDuration_ = 0;
};

/// Looks at the rig's own object only.
class EngineAnimatorFactory final : public IAnimatorFactory {
 public:
  std::unique_ptr<IAnimator> TryCreateAnimator(engine::SceneObject& sceneObject,
                                               bool force) const override;
};

}  // namespace zavudu
