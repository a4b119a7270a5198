#pragma once

#include <memory>
#include <vector>

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/component.h"

namespace engine {

class PathFollower;

/// Plans a path on the navigation mesh and walks it, a step each update. It moves and turns its
/// object, or leaves either to root motion, which then reports back through `SetNextPosition`.
/// Agents do not avoid one another.
class NavMeshAgent final : public Component {
 public:
  NavMeshAgent();
  ~NavMeshAgent() override;

  void Fields(FieldList& fields) override;

  /// Whether it stands on the present mesh. An agent that does not tries again each update.
  bool IsOnNavMesh() const;
  /// Puts the agent and its object on the mesh near `position`, without a path. False, and nothing
  /// moves, when the mesh is not near.
  bool Warp(Vec3 position);

  /// Asks for a path, which is pending until the next update and leads as near to `destination` as
  /// the mesh allows. False when the agent is not on the mesh.
  bool SetDestination(Vec3 destination);
  Vec3 Destination() const { return destination_; }
  bool PathPending() const { return pathPending_; }
  /// The path is dropped on arrival, and the agent stands at once.
  bool HasPath() const { return !corners_.empty(); }
  void ResetPath();
  /// The agent's position and then the turns ahead, up to the end; empty without a path.
  const std::vector<Vec3>& Corners() const { return corners_; }
  /// Along the path; 0 without one.
  float RemainingDistance() const;

  Vec3 Velocity() const { return velocity_; }
  void SetVelocity(Vec3 velocity) { velocity_ = velocity; }
  /// Where the agent is on the mesh; its object's position when it is not on it.
  Vec3 NextPosition() const;
  /// Moves the agent, but not its object, along the mesh.
  void SetNextPosition(Vec3 position);

  /// Metres, seconds and degrees.
  float speed = 3.5f;
  float acceleration = 8;
  float angularSpeed = 120;
  float stoppingDistance = 0;
  /// The size of the body, which decides how far from the mesh it may be placed.
  float radius = 0.5f;
  float height = 2;
  /// Whether it slows down towards the end of the path.
  bool autoBraking = true;
  /// Holds it still without dropping the path.
  bool isStopped = false;
  bool updatePosition = true;
  bool updateRotation = true;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  bool PlaceNear(Vec3 position);
  void Walk(float seconds);
  void MoveTo(Vec3 position);
  void MoveObject();

  std::unique_ptr<PathFollower> follower_;
  std::vector<Vec3> corners_;
  Vec3 destination_;
  Vec3 velocity_;
  /// Where the agent last left its object, to notice when something else moves it.
  Vec3 objectPosition_;
  bool pathPending_ = false;
};

}  // namespace engine
