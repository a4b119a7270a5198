/*
 * Moves an agent along the navigation mesh through a PathFollower, which holds the place on the
 * mesh while the agent holds the corners ahead, its velocity and its destination. SetDestination
 * only notes the request; OnUpdate picks up outside moves of the object, plans a pending path,
 * walks one step and then moves and turns the object. When the current mesh changes, the agent
 * places itself again before it goes on.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include "engine/loop/time.h"
#include "engine/navigation/path_follower.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// About one frame of root motion, which cannot stop on the spot.
constexpr float kArrivalMetres = 0.05f;
/// A longer move is a jump to a new place, not a step along the mesh.
constexpr float kMaxStepMetres = 2;

Vec3 Level(Vec3 vector) { return {vector.x, 0, vector.z}; }

}  // namespace

NavMeshAgent::NavMeshAgent() = default;
NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::Fields(FieldList& fields) {
  fields.Add("speed", speed);
  fields.Add("acceleration", acceleration);
  fields.Add("angularSpeed", angularSpeed);
  fields.Add("stoppingDistance", stoppingDistance);
  fields.Add("radius", radius);
  fields.Add("height", height);
  fields.Add("autoBraking", autoBraking);
  fields.Add("updatePosition", updatePosition);
  fields.Add("updateRotation", updateRotation);
}

bool NavMeshAgent::IsOnNavMesh() const {
  return follower_ && follower_->GetMesh() == navigation::CurrentMesh();
}

bool NavMeshAgent::Warp(Vec3 position) {
  if (!PlaceNear(position)) return false;
  // Also drops the replanning that PlaceNear sets up for a path in progress.
  ResetPath();
  MoveObject();
  return true;
}

bool NavMeshAgent::SetDestination(Vec3 destination) {
  if (!IsActiveAndEnabled() || (!IsOnNavMesh() && !PlaceNear(Object().Position()))) return false;
  destination_ = destination;
  pathPending_ = true;
  return true;
}

void NavMeshAgent::ResetPath() {
  corners_.clear();
  pathPending_ = false;
  velocity_ = {};
}

float NavMeshAgent::RemainingDistance() const {
  float distance = 0;
  for (size_t i = 1; i < corners_.size(); ++i) {
    distance += glm::length(Level(corners_[i] - corners_[i - 1]));
  }
  return distance;
}

Vec3 NavMeshAgent::NextPosition() const {
  return IsOnNavMesh() ? follower_->Position() : Object().Position();
}

void NavMeshAgent::SetNextPosition(Vec3 position) {
  if (!IsOnNavMesh()) return;
  const float distance = glm::distance(position, follower_->Position());
  if (distance > kMaxStepMetres) {
    // A jump to where no mesh is near takes the agent off the mesh.
    if (!PlaceNear(position)) follower_.reset();
  } else if (distance > 0) {
    MoveTo(position);
  }
}

void NavMeshAgent::OnEnable() { PlaceNear(Object().Position()); }

void NavMeshAgent::OnDisable() {
  ResetPath();
  follower_.reset();
}

void NavMeshAgent::OnUpdate() {
  if (updatePosition && Object().Position() != objectPosition_)
    SetNextPosition(Object().Position());
  if (!IsOnNavMesh() && !PlaceNear(Object().Position())) return ResetPath();

  if (std::exchange(pathPending_, false)) {
    if (!follower_->PlanTo(destination_)) return ResetPath();
    follower_->FindCorners(corners_);
  }
  // Checked after planning, so the corners are ready even while time stands still.
  if (!HasPath() || time::Delta() == 0) return;
  Walk(time::Delta());
  if (updatePosition) MoveObject();
  if (updateRotation && velocity_ != Vec3(0)) {
    const float turn = angularSpeed * time::Delta();
    Object().SetRotation(RotateTowards(Object().Rotation(), LookRotation(velocity_), turn));
  }
}

bool NavMeshAgent::PlaceNear(Vec3 position) {
  const Asset<NavMesh> mesh = navigation::CurrentMesh();
  const auto place = mesh ? mesh->Nearest(position, std::max(height, 2 * radius)) : std::nullopt;
  if (!place) return false;
  follower_ = std::make_unique<PathFollower>(mesh, *place);
  objectPosition_ = Object().Position();
  // A path in progress is planned again from the new place. This comes before the clear, as
  // HasPath looks at the corners.
  pathPending_ = pathPending_ || HasPath();
  corners_.clear();
  return true;
}

void NavMeshAgent::Walk(float seconds) {
  const float toGo = RemainingDistance() - stoppingDistance;
  if (toGo <= (updatePosition ? 0 : kArrivalMetres) || corners_.size() < 2) return ResetPath();

  float wanted = isStopped ? 0 : speed;
  // The highest speed from which the agent can still stop within toGo. At an acceleration of 8,
  // 0.25 metres allow 2 metres a second; the default speed of 3.5 is cut from about 0.77 metres
  // on.
  if (autoBraking) wanted = std::min(wanted, std::sqrt(2 * acceleration * toGo));
  // Only the old speed is kept; the direction turns to the next corner at once.
  const float pace = MoveTowards(glm::length(velocity_), wanted, acceleration * seconds);
  const Vec3 toCorner = Level(corners_[1] - corners_[0]);
  velocity_ = Normalized(toCorner) * pace;
  // A step ends at the next corner at the latest.
  MoveTo(corners_[0] + ClampLength(toCorner, std::min(pace * seconds, toGo)));
  if (pace * seconds >= toGo) ResetPath();
}

void NavMeshAgent::MoveTo(Vec3 position) {
  follower_->MoveTo(position);
  if (HasPath()) follower_->FindCorners(corners_);
}

void NavMeshAgent::MoveObject() {
  Object().SetPosition(follower_->Position());
  // Read back, so that OnUpdate compares with exactly what the object reports.
  objectPosition_ = Object().Position();
}

}  // namespace engine
