/*
 * Carries out a run between cover points as two game states. The first turns on the follow camera
 * while the controller's index still names the old point; the second advances the index, sends the
 * navigation agent off and polls it each update. When the agent stops, `Arrive` undoes the camera
 * setup and hands the new point to the controller, which moves the view and spawns the wave.
 */
#include "gameplay/shooting/run_to_point_states.h"

#include "animation/views/mob_view_controller.h"
#include "engine/cameras/camera_brain.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "gameplay/ai/tasks/nav_mesh_tasks.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/mobs/player_mob_holder.h"
#include "gameplay/scene/cover_config.h"
#include "gameplay/scene/level_scene_controller.h"
#include "gameplay/shooting/rotate_smooth.h"
#include "gameplay/shooting/run_to_point_controller.h"
#include "gameplay/stats/stat_model.h"
#include "tables/ids/stat_ids.h"

namespace zavudu {

void RunToPointSetCameraGameState::Start() {
  context_->GetSharedObject<RunToPointController>()->EnableCamera();
}

void RunToPointGameState::Fields(engine::FieldList& fields) {
  fields.Add("angularSpeed", angularSpeed_);
  fields.Add("blendOff", blendOff_);
}

void RunToPointGameState::Start() {
  runToPointController_ = context_->GetSharedObject<RunToPointController>();
  nextPoint_ = runToPointController_->GetNextPoint();
  player_ = context_->GetSharedObject<PlayerMobHolder>()->Mob;
  MobView* view = player_ && player_->ViewController ? player_->ViewController->View() : nullptr;
  if (!nextPoint_ || !view || !player_->Instance()) return;
  // The mob may not have an agent yet, so it is read from the view again after `InitNavmesh`.
  if (!view->NavMeshAgent) player_->ViewController->InitNavmesh();
  if (engine::NavMeshAgent* agent = view->NavMeshAgent.Get()) {
    agent->angularSpeed = angularSpeed_.Value();
    // The old path is dropped and the agent placed at the body's position before the destination
    // is set, so that the new path starts where the player stands.
    agent->ResetPath();
    agent->SetNextPosition(player_->Instance()->Position());
    agent->SetDestination(nextPoint_->Object().Position());
  }
  if (const float run = player_->GetStat(GameStats::RunSpeed)->Value(); run > 0) {
    view->animatorModel->SetRunSpeed(run);
    // A play speed already set is kept; only zero is replaced, by 1.
    if (!view->animatorModel->PlaySpeed()) view->animatorModel->SetPlaySpeed(1.f);
  }
  status_ = engine::TaskStatus::Running;
}

engine::TaskStatus RunToPointGameState::OnUpdate() {
  if (status_ != engine::TaskStatus::Running) return status_;
  MobView* view = player_ && player_->ViewController ? player_->ViewController->View() : nullptr;
  // A view lost during the run counts as arrival, so the state can't wait on it forever.
  if (view && NavMeshBaseTask::IsOnTheMove(view->NavMeshAgent.Get()))
    return engine::TaskStatus::Running;
  Arrive();
  // Storing Success makes later updates return at the top, so `Arrive` runs once per started run.
  return status_ = engine::TaskStatus::Success;
}

void RunToPointGameState::Arrive() {
  if (!nextPoint_) return;
  // Reusing a component left from an unfinished turn restarts that turn instead of having two of
  // them set the same rotation.
  if (engine::SceneObject* body = player_ ? player_->Instance() : nullptr)
    body->GetOrAddComponent<RotateSmooth>().RotateTo(nextPoint_->Object().Rotation());
  // Reverses `EnableCamera`. The handle stays with the controller; the camera is only switched off
  // and lets go of the player.
  if (auto* handle = runToPointController_->Camera(); handle && handle->camera) {
    engine::VirtualCamera& camera = *handle->camera;
    camera.SetEnabled(false);
    camera.SetFollow(nullptr);
    camera.SetLookAt(nullptr);
    camera.Object().SetActive(false);
  }
  const Ref<LevelSceneController> scene = context_->GetSharedObject<LevelSceneController>();
  if (scene->MainCamera)
    if (auto* brain = scene->MainCamera->Object().GetComponent<engine::CameraBrain>())
      brain->SetDefaultBlendTime(blendOff_.Value());
  runToPointController_->ApplyPoint(*nextPoint_, true);
}

}  // namespace zavudu
