#pragma once

#include "core/context/context_instance.h"

namespace engine {
class Camera;
}

namespace zavudu {

class ICameraController {
 public:
  virtual ~ICameraController() = default;

  /// The main camera; empty when there is none.
  virtual Ref<engine::Camera> Camera() const = 0;
};

/// Holds the camera that was the main one at its start, and can stop it from drawing anything.
/// Without a camera it does nothing.
class CameraController : public SharedObject, public ICameraController {
 public:
  Ref<engine::Camera> Camera() const override { return camera_; }

  void DisableRender();
  /// Brings back the culling mask that `DisableRender` last took away.
  void EnableRender();
  void ToggleRenderer(bool enabled) { enabled ? EnableRender() : DisableRender(); }

 protected:
  void OnInit() override;

 private:
  uint32_t cachedCullingMask_ = 0;
  Ref<engine::Camera> camera_;
};

}  // namespace zavudu
