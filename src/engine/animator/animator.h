#pragma once

#include <memory>
#include <string_view>

#include "engine/animator/animator_controller.h"
#include "engine/base/delegate.h"
#include "engine/scene/component.h"

namespace engine {

/// What an animator skips while it is out of sight. With no drawing, everything is in sight.
enum class AnimatorCullingMode { AlwaysAnimate, CullUpdateTransforms, CullCompletely };
constexpr const char* EnumNames(AnimatorCullingMode) {
  return "AlwaysAnimate CullUpdateTransforms CullCompletely";
}

/// Implemented by a component beside an animator, to hear the events of the clips that it plays.
class IAnimationEventReceiver {
 public:
  virtual void OnAnimationEvent(std::string_view name) = 0;

 protected:
  ~IAnimationEventReceiver() = default;
};

/// Plays a controller on the bones below its object, each frame while it is enabled. Disabled, it
/// leaves the bones as they are and keeps its place. Without a controller, and for an unknown
/// parameter or layer, setters do nothing and getters give zero.
class Animator final : public Component {
 public:
  Animator();
  ~Animator() override;

  void Fields(FieldList& fields) override;
  void OnFieldsChanged() override;

  /// Null when there is none; for an override controller, its base.
  const Asset<AnimatorController>& Controller() const { return controller_; }
  /// Null when the controller is a plain one.
  const std::shared_ptr<OverrideController>& Overrides() const { return overrides_; }
  /// A change of controller rebinds.
  void SetController(Asset<AnimatorController> controller);
  void SetController(std::shared_ptr<OverrideController> overrides);

  /// Rests the bones, looks for them again, and puts states and parameters back to their start.
  void Rebind();
  /// Advances by `seconds` and poses the bones now, even when disabled or out of sight.
  void Update(float seconds);

  /// These give false, and change nothing, when the layer has no such state.
  bool Play(std::string_view state, int layer = 0, float normalizedTime = 0);
  /// The fade lasts `normalizedDuration` of the state that is being left.
  bool CrossFade(std::string_view state, float normalizedDuration, int layer = 0,
                 float normalizedTime = 0);
  bool CrossFadeSeconds(std::string_view state, float seconds, int layer = 0,
                        float normalizedTime = 0);

  /// The state that is playing or fading in.
  std::string_view StateName(int layer = 0) const;
  /// How many times it has played through, with the fraction.
  float NormalizedTime(int layer = 0) const;
  /// How long one play of it takes at the present speed.
  float StateSeconds(int layer = 0) const;

  float GetFloat(ParameterId id) const;
  float GetFloat(std::string_view name) const { return GetFloat(ParameterIdOf(name)); }
  void SetFloat(ParameterId id, float value);
  void SetFloat(std::string_view name, float value) { SetFloat(ParameterIdOf(name), value); }
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
  void SetBool(std::string_view name, bool value) { SetFloat(name, value); }
  /// It stays set until a transition uses it.
  void SetTrigger(std::string_view name) { SetBool(name, true); }

  float LayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);

  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  AnimatorCullingMode CullingMode() const { return cullingMode_; }
  void SetCullingMode(AnimatorCullingMode mode) { cullingMode_ = mode; }
  /// Whether the clips' travel moves the object.
  bool ApplyRootMotion() const { return applyRootMotion_; }
  void SetApplyRootMotion(bool apply) { applyRootMotion_ = apply; }

  /// While set, it takes over the moving of the object: after each advance it is given the world
  /// position that root motion leads to.
  Delegate<void(Vec3 rootPosition)> RootMotionHandler;

 private:
  friend class Animators;
  struct Playback;

  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void UpdateForFrame();
  void Evaluate(float seconds, bool pose);
  void MoveRoot(Vec3 travel);

  Asset<AnimatorController> controller_;
  float speed_ = 1;
  AnimatorCullingMode cullingMode_ = AnimatorCullingMode::AlwaysAnimate;
  bool applyRootMotion_ = false;

  std::shared_ptr<OverrideController> overrides_;
  /// Null without a controller.
  std::unique_ptr<Playback> playback_;
};

}  // namespace engine
