#include "gameplay/scene/camera_fov_synchronizer.h"

#include "engine/cameras/virtual_cameras.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace zavudu {

void CameraFOVSynchronizer::Fields(engine::FieldList& fields) {
  fields.Add("targetCamera", targetCamera);
}

void CameraFOVSynchronizer::OnStart() {
  currentCamera = Object().GetComponent<engine::Camera>();
  // The brains set the main camera's view in this phase; making their module first puts them
  // ahead of the copy.
  engine::Get<engine::VirtualCameras>();
  engine::Engine::Current()
      .Phase(engine::FramePhase::Cameras)
      .Add(this, &CameraFOVSynchronizer::Synchronize);
}

void CameraFOVSynchronizer::Synchronize() {
  if (!IsActiveAndEnabled() || !currentCamera || !targetCamera) return;
  const float fieldOfView = targetCamera->FieldOfView();
  if (currentCamera->FieldOfView() != fieldOfView) currentCamera->SetFieldOfView(fieldOfView);
}

}  // namespace zavudu
