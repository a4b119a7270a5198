/*
 * Two one-shot tasks write a speed into the animator model of the mob whose tree runs them:
 * OnStart does the work and stores the outcome, and OnUpdate only reports it.
 */
#include "gameplay/ai/tasks/animator_speed_tasks.h"

#include "animation/playback/animator_model.h"
#include "animation/views/mob_view.h"
#include "animation/views/mob_view_controller.h"
#include "engine/scene/scene_object.h"
#include "gameplay/mobs/mob_hierarchy.h"

namespace zavudu {
namespace {

AnimatorModel* ModelOfTree(const engine::SceneObject& object) {
  const MobHierarchy* hierarchy = object.GetComponent<MobHierarchy>();
  if (!hierarchy || !hierarchy->view || !hierarchy->view->View()) return nullptr;
  return hierarchy->view->View()->animatorModel.Get();
}

}  // namespace

void SetAnimatorRunSpeed::OnStart() {
  status_ = engine::TaskStatus::Failure;
  AnimatorModel* model = ModelOfTree(Object());
  if (!model) return;
  model->SetRunSpeed(speed.Value());
  // A play speed of 0 becomes 1, while any other value, such as 0.5, is kept.
  if (!model->PlaySpeed()) model->SetPlaySpeed(1);
  status_ = engine::TaskStatus::Success;
}

void SetAnimatorSpeed::OnStart() {
  status_ = engine::TaskStatus::Failure;
  AnimatorModel* model = ModelOfTree(Object());
  if (!model) return;
  model->SetPlaySpeed(speed.Value());
  status_ = engine::TaskStatus::Success;
}

}  // namespace zavudu
