#pragma once

#include "core/ownership.h"
#include "engine/behaviour/behaviour_task.h"
#include "engine/behaviour/variables.h"

namespace engine {
class Tween;
}  // namespace engine

namespace zavudu {

class AnimatorModel;

/// Slides `agent` in a straight line to `position` at `speed` units a second, facing it, with its
/// navigation agent switched off for good. Fails without an object, at the zero point or at a speed
/// of 0 or less; succeeds at once within 0.1 of the point, otherwise when the slide ends. A mob
/// walks meanwhile at that speed, and stands when it arrives.
class TweenMove final : public engine::BehaviourTask {
 public:
  void Fields(engine::FieldList& fields) override;

 private:
  void OnReset() override;
  void OnStart() override;
  engine::TaskStatus OnUpdate() override { return status_; }
  void HandleArrived();

  engine::SharedSceneObject agent;
  engine::SharedVector3 position;
  engine::SharedFloat speed;
  engine::TaskStatus status_ = engine::TaskStatus::Failure;
  Ref<AnimatorModel> animatorModel_;
  Ref<engine::Tween> tween_;
};

}  // namespace zavudu
