/*
 * Moves mobs over the navigation mesh for their behaviour trees: to one point, to one waypoint or
 * along a whole route. The tasks prepare the agent and set a destination in OnStart, then poll
 * OnTheMove in OnUpdate until the agent has halted. The base class holds that agent, the animator
 * model and status_, and its StopAgent ends the walk. The agent comes from the target object,
 * while the animator model comes from the object that runs the tree.
 */
#include "gameplay/ai/tasks/nav_mesh_tasks.h"

#include <cmath>

#include "animation/playback/animator_model.h"
#include "animation/views/mob_view.h"
#include "animation/views/mob_view_controller.h"
#include "core/log/log.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/scene_object.h"
#include "gameplay/mobs/mob_hierarchy.h"

namespace zavudu {
namespace {

// Decides only whether a point is already reached before a walk starts; the end of a walk is
// judged by IsOnTheMove.
constexpr float kArrivedDistance = 0.2f;
constexpr float kSnapDistance = 1;

Ref<AnimatorModel> ModelOf(const engine::SceneObject& object) {
  const MobHierarchy* hierarchy = object.GetComponent<MobHierarchy>();
  if (!hierarchy || !hierarchy->view || !hierarchy->view->View()) return nullptr;
  return hierarchy->view->View()->animatorModel;
}

}  // namespace

void NavMeshBaseTask::Fields(engine::FieldList& fields) {
  fields.Add("targetSceneObject", targetSceneObject);
}

engine::SceneObject& NavMeshBaseTask::Target() const {
  const Ref<engine::SceneObject>& target = targetSceneObject.Value();
  return target ? *target : Object();
}

bool NavMeshBaseTask::InitAgent() {
  navMeshAgent = Target().GetComponent<engine::NavMeshAgent>();
  animatorModel_ = ModelOf(Object());
  if (!navMeshAgent) {
    Log::Warning("NavMeshAgent is null");
    return false;
  }
  // The agent is put where the object stands before it is enabled, so that it starts from there.
  navMeshAgent->Warp(Target().Position());
  navMeshAgent->SetEnabled(true);
  if (animatorModel_) animatorModel_->SetWalkSpeed(navMeshAgent->speed);
  return true;
}

bool NavMeshBaseTask::CanGo(const std::vector<engine::Vec3>* way, size_t index) {
  if (!way) {
    status_ = engine::TaskStatus::Failure;
    return false;
  }
  if (index < way->size()) {
    const engine::Vec3 point = (*way)[index];
    if (point == Teleport) return true;
    if (glm::distance(point, Target().Position()) > kArrivedDistance) return true;
  }
  status_ = engine::TaskStatus::Success;
  return false;
}

void NavMeshBaseTask::GoOrTeleport(const std::vector<engine::Vec3>& way, size_t& progress) {
  if (!navMeshAgent || progress >= way.size()) return;
  // A marker is used up together with the point after it: for A, Teleport, B at progress 1,
  // progress becomes 2 and the agent warps to B. A marker at the very end moves nothing.
  if (std::isinf(way[progress].x) && way[progress].x > 0) {
    ++progress;
    if (progress < way.size()) navMeshAgent->Warp(way[progress]);
    return;
  }
  // When no mesh position is found within 1 unit, the point is used as it stands.
  const std::optional<engine::Vec3> snapped =
      engine::navigation::SamplePosition(way[progress], kSnapDistance);
  navMeshAgent->SetDestination(snapped.value_or(way[progress]));
}

bool NavMeshBaseTask::IsOnTheMove(const engine::NavMeshAgent* agent) {
  if (!agent) return false;
  // A pending path counts as moving before any distance is read, or a task could end before its
  // walk began.
  if (agent->PathPending()) return true;
  if (!agent->IsOnNavMesh()) return false;
  if (agent->RemainingDistance() > agent->stoppingDistance) return true;
  if (!agent->HasPath()) return false;
  // Within the stopping distance, an agent with a path counts as moving until its velocity is
  // exactly zero.
  return agent->Velocity() != engine::Vec3(0);
}

void NavMeshBaseTask::StopAgent() {
  if (animatorModel_) animatorModel_->SetWalkSpeed(0);
  if (navMeshAgent && navMeshAgent->HasPath()) navMeshAgent->ResetPath();
}

void NavMeshBaseTask::ResetAgent() {
  targetSceneObject.SetValue(nullptr);
  StopAgent();
}

void NavMeshMoveTask::Fields(engine::FieldList& fields) {
  NavMeshBaseTask::Fields(fields);
  fields.Add("offset", offset);
  fields.Add("dontWait", dontWait);
}

void NavMeshMoveTask::OnReset() {
  ResetAgent();
  offset.SetValue(engine::Vec3(0));
}

void NavMeshMoveTask::OnStart() {
  // The value is the destination itself; no position is added to it.
  if (InitAgent()) navMeshAgent->SetDestination(offset.Value());
}

engine::TaskStatus NavMeshMoveTask::OnUpdate() {
  if (dontWait.Value()) return engine::TaskStatus::Success;
  if (OnTheMove()) return engine::TaskStatus::Running;
  StopAgent();
  return engine::TaskStatus::Success;
}

void NavMeshMoveWayPointTask::Fields(engine::FieldList& fields) {
  NavMeshBaseTask::Fields(fields);
  fields.Add("way", way);
  fields.Add("progress_", progress_);
}

void NavMeshMoveWayPointTask::OnReset() {
  ResetAgent();
  way.SetValue({});
  progress_.SetValue(0);
}

void NavMeshMoveWayPointTask::OnStart() {
  status_ = engine::TaskStatus::Running;
  const std::vector<engine::Vec3>& points = way.Value();
  if (points.empty()) {
    status_ = engine::TaskStatus::Failure;
    return;
  }
  const int count = static_cast<int>(points.size());
  // Wraps in both directions: with 4 points, 5 becomes 1 and -1 becomes 3. The added count is what
  // lifts a negative remainder into range.
  size_t index = static_cast<size_t>(((progress_.Value() % count) + count) % count);
  if (!CanGo(&points, index)) return;
  // The index is a local copy, so stepping over a marker leaves the shared progress_ unchanged.
  if (InitAgent()) GoOrTeleport(points, index);
}

engine::TaskStatus NavMeshMoveWayPointTask::OnUpdate() {
  // An empty way is a failure, not an arrival.
  if (status_ == engine::TaskStatus::Failure) return status_;
  if (OnTheMove()) return engine::TaskStatus::Running;
  StopAgent();
  return engine::TaskStatus::Success;
}

void NavMeshPatrolTask::Fields(engine::FieldList& fields) {
  NavMeshBaseTask::Fields(fields);
  fields.Add("way", way);
}

void NavMeshPatrolTask::OnReset() {
  ResetAgent();
  way.SetValue({});
  progress_ = 0;
}

void NavMeshPatrolTask::OnStart() {
  // Set up and start over in every case, also when the mob already stands on the first point.
  status_ = engine::TaskStatus::Running;
  progress_ = 0;
  const std::vector<engine::Vec3>& points = way.Value();
  // A way that names no variable of the tree and no points of its own is missing, and fails; a
  // variable that holds no points is a route already walked.
  if (points.empty()) {
    status_ = way.IsBound() ? engine::TaskStatus::Success : engine::TaskStatus::Failure;
    return;
  }
  // Without an agent the route is stepped through without moving, and still ends.
  InitAgent();
  const bool go = CanGo(&points, 0);
  // CanGo sets Success when the mob stands on the first point, which would end the whole patrol.
  // Back at Running, the next updates go on to the second point.
  status_ = engine::TaskStatus::Running;
  if (go) GoOrTeleport(points, progress_);
}

engine::TaskStatus NavMeshPatrolTask::OnUpdate() {
  if (status_ != engine::TaskStatus::Running) return status_;
  if (OnTheMove()) return engine::TaskStatus::Running;
  const std::vector<engine::Vec3>& points = way.Value();
  // Without an agent nothing is ever on the move, so each update gets here and a way of 3 points
  // ends on the third.
  ++progress_;
  if (progress_ >= points.size()) return status_ = engine::TaskStatus::Success;
  GoOrTeleport(points, progress_);
  return engine::TaskStatus::Running;
}

}  // namespace zavudu
