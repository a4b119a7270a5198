/*
 * Copies the source's rotation, or else the main camera's, on each late update; with neither, the
 * object keeps its own.
 */
#include "engine/render/billboard.h"

#include "engine/render/camera.h"

namespace engine {

void Billboard::OnLateUpdate() {
  if (source_) return Object().SetRotation(source_->Rotation());
  if (const Camera* camera = Camera::Main()) Object().SetRotation(camera->Object().Rotation());
}

}  // namespace engine
