#pragma once

#include <memory>
#include <optional>

#include "animation/clips/animator_data.h"
#include "core/ownership.h"
#include "engine/animator/animator_controller.h"
#include "engine/scene/scene_object.h"

namespace zavudu {

/// One face for both kinds of animation component. It does not own the component: once that is
/// gone it is not ready, and the other operations throw.
class IAnimator : public Tracked {
 public:
  virtual float Speed() const = 0;
  virtual void SetSpeed(float speed) = 0;
  /// The component; null once it is gone.
  virtual engine::Component* Object() const = 0;
  /// Whether it blends walking and running through float parameters.
  virtual bool SupportWalk() const = 0;
  /// Starts a state that lasts `duration`, blending for `transitionDuration`, both in seconds, at
  /// the fraction `normalizedOffset` of it.
  virtual void CrossFade(const std::string& stateName, float duration, float transitionDuration,
                         int layer, float normalizedOffset) = 0;
  virtual bool IsReady() const = 0;
  virtual void SetFloat(engine::ParameterId id, float value) = 0;
  /// 0 only brings the pose up to date.
  virtual void Update(float deltaTime) = 0;
  /// The clips that it can describe by itself, if any.
  virtual std::optional<AnimatorData> GetClipsData() const = 0;

  /// The object that carries the component; null once that is gone.
  engine::SceneObject* sceneObject() const { return Object() ? &Object()->Object() : nullptr; }
  std::string ToString() const { return Object() ? sceneObject()->Name() : "null"; }
};

class IAnimatorFactory {
 public:
  virtual ~IAnimatorFactory() = default;
  /// Null when the rig has no component of this factory's kind. With `force` it may add one.
  virtual std::unique_ptr<IAnimator> TryCreateAnimator(engine::SceneObject& sceneObject,
                                                       bool force) const = 0;
};

}  // namespace zavudu
