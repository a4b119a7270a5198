#pragma once

#include <optional>

#include "engine/scene/scene_object.h"

namespace engine {

/// A point of view that a `CameraBrain` can give to its camera. The view is its object's place and
/// turn, so moving or shaking the object moves or shakes the view. Among the running ones the
/// highest priority is live, and among equals the one enabled last.
class VirtualCamera final : public Component {
 public:
  void Fields(FieldList& fields) override;

  int Priority() const { return priority_; }
  void SetPriority(int priority) { priority_ = priority; }
  /// Vertical, in degrees.
  float FieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }

  /// With a follow offset, the camera keeps that far from this object.
  const Ref<SceneObject>& Follow() const { return follow_; }
  void SetFollow(Ref<SceneObject> target) { follow_ = std::move(target); }
  /// Empty for a camera that stays where it is put.
  const std::optional<Vec3>& FollowOffset() const { return followOffset_; }
  void SetFollowOffset(Vec3 offset) { followOffset_ = offset; }
  /// The camera turns to this object.
  const Ref<SceneObject>& LookAt() const { return lookAt_; }
  void SetLookAt(Ref<SceneObject> target) { lookAt_ = std::move(target); }

 private:
  friend class VirtualCameras;

  void OnEnable() override;
  void OnDisable() override;
  void Track(float seconds);

  int priority_ = 10;
  float fieldOfView_ = 60;
  Ref<SceneObject> follow_;
  std::optional<Vec3> followOffset_;
  /// Whether the offset turns with the followed object's heading; otherwise it is in the world.
  bool offsetTurns_ = false;
  /// About how many seconds the camera lags behind the followed object.
  float damping_ = 0;
  Ref<SceneObject> lookAt_;
  /// From the watched object to the point looked at, in the world.
  Vec3 lookOffset_;

  /// The state of the damping; empty until the camera has first been put in place.
  std::optional<Vec3> velocity_;
};

}  // namespace engine
