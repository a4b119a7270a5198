#pragma once

#include "core/ownership.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
}

namespace zavudu {

/// Keeps the camera on its own object at the field of view of `targetCamera`, so that an overlay
/// camera, such as one that draws first-person hands, zooms in step with the main one. The copy is
/// made each frame once the camera brains have set that frame's view, so the two draw the same
/// zoom. Without a target, or on an object without a camera, it does nothing.
class CameraFOVSynchronizer final : public engine::Component {
 public:
  void Fields(engine::FieldList& fields) override;

  /// Set in the scene; may be left empty.
  Ref<engine::Camera> targetCamera;
  /// The camera on this object, taken at start.
  Ref<engine::Camera> currentCamera;

 private:
  void OnStart() override;
  void Synchronize();
};

}  // namespace zavudu
