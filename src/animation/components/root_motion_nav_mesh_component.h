#pragma once

#include "animation/playback/animator_model.h"
#include "engine/math/shapes.h"
#include "engine/navigation/nav_mesh_agent.h"

namespace engine {
class Camera;
}

namespace zavudu {

/// Joins the agent and the animator on a rig: the agent plans the way and sets the walk speed, and
/// the clips' root motion moves the body. It does nothing while the agent is disabled.
class RootMotionNavMeshComponent final : public engine::Component {
 public:
  /// Turns local culling on for all mobs.
  static inline bool autoCulling = false;

  /// Takes the screen's size for local culling.
  void UpdateBounds();
  /// A culled mob is not animated, and is moved by its agent alone.
  void SetCulling(bool culled);
  /// Turns to the next corner, unless the agent does the turning.
  void LookAtDestination(bool smooth);
  /// The next corner of the path, if there is one.
  std::optional<engine::Vec3> TryGetDestination() const;

  Ref<AnimatorModel> animatorModel;
  /// Culls the mob while it is off the screen of `cullingAnchor`.
  bool localCulling = false;
  Ref<engine::Camera> cullingAnchor;

 private:
  void OnWake() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  bool IsSteering() const { return agent_ && agent_->Enabled() && animatorModel; }
  void SlowDown();
  void HandleRootMotion(engine::Vec3 root);
  /// Where the body goes in place of `root`, so that it does not step past `corner`.
  engine::Vec3 Approach(engine::Vec3 corner, engine::Vec3 root);

  Ref<engine::NavMeshAgent> agent_;
  Ref<engine::Animator> animator_;
  float applyVelocity_ = 0;
  bool culled_ = false;
  engine::Bounds screenBounds_;
};

}  // namespace zavudu
