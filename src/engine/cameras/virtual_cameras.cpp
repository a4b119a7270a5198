/*
 * Runs in the frame's camera phase, tracking all cameras before any brain copies a view.
 */
#include "engine/cameras/virtual_cameras.h"

#include "engine/loop/time.h"

namespace engine {

VirtualCameras::VirtualCameras() {
  Engine::Current().Phase(FramePhase::Cameras).Add(this, &VirtualCameras::Update);
}

void VirtualCameras::Update() {
  VirtualCamera* live = nullptr;
  cameras.ForEach([&](VirtualCamera& camera) {
    camera.Track(time::Delta());
    // `>=` lets the later of two equals win.
    if (!live || camera.Priority() >= live->Priority()) live = &camera;
  });
  brains.ForEach([&](CameraBrain& brain) { brain.Show(live, time::Delta()); });
}

}  // namespace engine
