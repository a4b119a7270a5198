#pragma once

#include "engine/cameras/camera_brain.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/loop/engine.h"
#include "engine/scene/running_list.h"

namespace engine {

/// Each frame moves the virtual cameras, picks the live one and lets the brains follow it.
class VirtualCameras final : public Module {
 public:
  VirtualCameras();

  RunningList<VirtualCamera> cameras;
  RunningList<CameraBrain> brains;

 private:
  void Update();
};

}  // namespace engine
