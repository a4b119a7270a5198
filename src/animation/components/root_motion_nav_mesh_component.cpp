/*
 * Keeps a navigation agent and an animated body in step. OnWake takes the body's movement away
 * from the agent and hooks into root motion. OnUpdate then decides on culling and passes the
 * agent's speed to the animator model, HandleRootMotion moves the body and tells the agent where
 * it went, and OnLateUpdate turns it towards the next corner. The agent's updatePosition flag says
 * which of the two moves the body.
 */
#include "animation/components/root_motion_nav_mesh_component.h"

#include "engine/loop/engine.h"
#include "engine/loop/time.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace zavudu {
namespace {

using engine::Vec3;

constexpr float kScreenMargin = 100;
constexpr float kScreenDepth = 10000;
constexpr float kSlowDownSeconds = 0.1f;

float DistanceSquare(Vec3 a, Vec3 b) { return glm::dot(a - b, a - b); }

/// Where `point` falls on the line from `a`, at 0, to `b`, at 1.
float InverseLerp(Vec3 a, Vec3 b, Vec3 point) {
  // Not clamped: from 0 to 4 on one axis, a point at 5 gives 20 / 16 = 1.25. `a` and `b` must
  // differ, or this divides by zero.
  return glm::dot(b - a, point - a) / DistanceSquare(a, b);
}

}  // namespace

// The margin widens every side, so a screen 1920 wide spans -100 to 2020. OnUpdate does not
// refresh the bounds, so call this again when the screen's size changes.
void RootMotionNavMeshComponent::UpdateBounds() {
  const engine::ScreenSize screen = engine::Engine::Current().Screen();
  screenBounds_ = {Vec3(-kScreenMargin),
                   Vec3(screen.width, screen.height, kScreenDepth) + kScreenMargin};
}

void RootMotionNavMeshComponent::SetCulling(bool culled) {
  if (std::exchange(culled_, culled) == culled) return;
  animator_->SetEnabled(!culled);
  // Exactly one side moves the body: the agent while culled, since a disabled animator gives no
  // root motion, and the clips otherwise.
  agent_->updatePosition = culled;
  if (culled) {
    agent_->updateRotation = true;
  } else {
    animatorModel->walkTransitionDuration = 0;
  }
  animatorModel->dirty = true;
}

void RootMotionNavMeshComponent::LookAtDestination(bool smooth) {
  const std::optional<Vec3> corner = TryGetDestination();
  if (!corner || agent_->updateRotation) return;
  // Level, or a mob would stay tilted after walking up to a corner that lies higher or lower.
  const Vec3 way =
      engine::Normalized(engine::ProjectOnPlane(*corner - Object().Position(), engine::kUp));
  // A corner straight above or below leaves no level direction to turn to.
  if (way == Vec3(0)) return;
  const float share = smooth ? engine::time::Delta() * agent_->angularSpeed : 1;
  Object().SetRotation(engine::Slerp(Object().Rotation(), engine::LookRotation(way), share));
}

std::optional<Vec3> RootMotionNavMeshComponent::TryGetDestination() const {
  if (!agent_ || agent_->Corners().size() < 2) return std::nullopt;
  // The corner at index 1 is the one being walked to, so a path with a single corner has no
  // destination.
  return agent_->Corners()[1];
}

void RootMotionNavMeshComponent::OnWake() {
  agent_ = Object().GetComponent<engine::NavMeshAgent>();
  animator_ = Object().GetComponent<engine::Animator>();
  // A rig without root motion, such as a flat one, is left for its agent to move.
  if (!agent_ || !animator_) return;
  animator_->SetApplyRootMotion(true);
  animator_->RootMotionHandler = {this, &RootMotionNavMeshComponent::HandleRootMotion};
  agent_->updatePosition = false;
}

void RootMotionNavMeshComponent::OnUpdate() {
  if (!IsSteering()) return;
  if (localCulling && cullingAnchor && animator_) {
    const Vec3 point = cullingAnchor->WorldToScreenPoint(Object().Position());
    // The margin also lowers the bounds' near side to z = -100, so points just behind the camera
    // need the check of their own.
    SetCulling(point.z < 0 || !screenBounds_.Contains(point));
  }
  if (agent_->HasPath()) return animatorModel->SetWalkSpeed(glm::length(agent_->Velocity()));
  agent_->SetVelocity({});
  if (animatorModel->WalkSpeed() > 0) SlowDown();
}

void RootMotionNavMeshComponent::OnLateUpdate() {
  if (IsSteering()) LookAtDestination(true);
}

void RootMotionNavMeshComponent::SlowDown() {
  // SmoothDamp keeps its rate of change in applyVelocity_ from one frame to the next.
  if (agent_->stoppingDistance <= 0) return animatorModel->SetWalkSpeed(0);
  const float speed = engine::SmoothDamp(animatorModel->WalkSpeed(), 0, applyVelocity_,
                                         kSlowDownSeconds, engine::time::Delta());
  animatorModel->SetWalkSpeed(speed);
}

void RootMotionNavMeshComponent::HandleRootMotion(Vec3 root) {
  // Without a path the body stands, or the run clip's stride would carry it on past the goal while
  // the walk speed dies down.
  if (!IsSteering() || !agent_->HasPath()) return;
  const std::optional<Vec3> corner = TryGetDestination();
  const Vec3 level = corner ? Approach(*corner, root) : root;
  // `root` is a position, not an offset. Only its x and z are used, and the height comes from the
  // agent, so the body follows the ground and not the clip.
  const Vec3 position(level.x, agent_->NextPosition().y, level.z);
  Object().SetPosition(position);
  // The agent no longer moves the object, so without this its own position would drift away from
  // the body.
  agent_->SetNextPosition(position);
}

Vec3 RootMotionNavMeshComponent::Approach(Vec3 corner, Vec3 root) {
  const Vec3 position = Object().Position();
  // The square of this frame's step, scaled by the frame time: a step of 0.1 in 0.02 s gives 0.25,
  // so corners nearer than 0.5 count as close.
  const float reach = DistanceSquare(position, root) / engine::time::Delta() * 0.5f;
  const float before = DistanceSquare(position, corner);
  // Written as a negation so that a NaN reach, from no step in no time, also returns `root`.
  if (!(before < reach)) return root;
  const float after = DistanceSquare(root, corner);
  // The step would end farther from the corner than it began: 0.04 away, a step of 0.1 ends 0.06
  // beyond, so the body stops on the corner.
  if (after > before) {
    agent_->SetVelocity({});
    return corner;
  }
  // Still short of the corner, so face it at once, because a gradual turn could carry the body
  // past its side.
  if (after > 0 && InverseLerp(position, corner, root) < 1) LookAtDestination(false);
  return root;
}

}  // namespace zavudu
