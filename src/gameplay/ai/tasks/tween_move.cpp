/*
 * Moves an object by tween instead of by navigation. OnStart settles the cases that need no slide
 * and otherwise starts the tween, whose completion calls HandleArrived. OnUpdate just returns the
 * status_ that those two have set.
 */
#include "gameplay/ai/tasks/tween_move.h"

#include <glm/geometric.hpp>

#include "animation/playback/animator_model.h"
#include "animation/views/mob_view.h"
#include "animation/views/mob_view_controller.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "gameplay/mobs/mob_hierarchy.h"

namespace zavudu {
namespace {

/// Closer than this, the object is already there.
constexpr float kArrivedDistance = 0.1f;

}  // namespace

void TweenMove::Fields(engine::FieldList& fields) {
  fields.Add("agent", agent);
  fields.Add("position", position);
  fields.Add("speed", speed);
}

void TweenMove::OnReset() {
  animatorModel_ = nullptr;
  agent.SetValue({});
  position.SetValue({});
  speed.SetValue(0);
}

void TweenMove::OnStart() {
  status_ = engine::TaskStatus::Failure;
  // A slide left from an earlier start must not go on or report its arrival to this one.
  if (tween_) tween_->Kill();
  const Ref<engine::SceneObject> object = agent.Value();
  const engine::Vec3 target = position.Value();
  if (!object || target == engine::Vec3(0)) return;
  const float distance = glm::distance(object->Position(), target);
  // Tested before the speed, so an object that is already there succeeds even at speed 0.
  if (distance < kArrivedDistance) {
    status_ = engine::TaskStatus::Success;
    return;
  }
  if (speed.Value() <= 0) return;
  // An enabled agent could steer the object while the tween moves it.
  if (const auto navigation = object->GetComponent<engine::NavMeshAgent>())
    navigation->SetEnabled(false);
  object->SetRotation(engine::LookRotation(target - object->Position()));
  const MobHierarchy* hierarchy = object->GetComponent<MobHierarchy>();
  if (hierarchy && hierarchy->view && hierarchy->view->View()) {
    animatorModel_ = hierarchy->view->View()->animatorModel;
    if (animatorModel_) animatorModel_->SetWalkSpeed(speed.Value());
  }
  // The duration is distance over speed: 6 units at speed 2 take 3 seconds, and linear easing
  // keeps the pace even.
  tween_ = &engine::tween::Move(*object, target, distance / speed.Value())
                .SetEase(engine::Ease::Linear)
                .OnComplete({this, &TweenMove::HandleArrived});
  status_ = engine::TaskStatus::Running;
}

void TweenMove::HandleArrived() {
  status_ = engine::TaskStatus::Success;
  if (animatorModel_) animatorModel_->SetWalkSpeed(0);
}

}  // namespace zavudu
