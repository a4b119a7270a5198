/*
 * Blanks the main camera by zeroing its culling mask, and puts the saved mask back to show it
 * again.
 */
#include "core/scene/camera_controller.h"

#include "engine/render/camera.h"

namespace zavudu {

void CameraController::OnInit() { camera_ = engine::Camera::Main(); }

void CameraController::DisableRender() {
  // A second disable in a row stops here; otherwise it would save 0 over the mask to restore.
  if (!camera_ || camera_->CullingMask() == 0) return;
  cachedCullingMask_ = camera_->CullingMask();
  camera_->SetCullingMask(0);
}

void CameraController::EnableRender() {
  if (camera_ && cachedCullingMask_ != 0) camera_->SetCullingMask(cachedCullingMask_);
}

}  // namespace zavudu
