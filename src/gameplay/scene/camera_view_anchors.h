#pragma once

#include "core/ownership.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
class SceneObject;
class VirtualCamera;
}  // namespace engine

namespace zavudu {

/// Where the camera may look from one stand: `Forward` is the resting view, the other four bound
/// the pitch and yaw. Each anchor carries a camera as its first child.
class CameraViewAnchors final : public engine::Component {
 public:
  void Fields(engine::FieldList& fields) override;

  Ref<engine::SceneObject> Forward, Left, Right, Top, Bottom;
  float CameraDistance = 0;
  /// Above 0 it replaces the base field of view.
  float overrideBaseFOV = 0;
  bool inited = false;
};

/// The player's camera rig, present in a level scene before it loads.
class PlayerCameraHierarchy final : public engine::Component {
 public:
  void Fields(engine::FieldList& fields) override;

  Ref<engine::VirtualCamera> mainVirtualCamera;
  Ref<engine::Camera> mainCamera;
  /// Carry the first-person player.
  Ref<engine::SceneObject> PistolsAnchor, MachineGunAnchor;
};

}  // namespace zavudu
