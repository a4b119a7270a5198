/*
 * Takes the live virtual camera once a frame and writes its view, or a blend towards it, to the
 * brain's own object and `Camera`.
 */
#include "engine/cameras/camera_brain.h"

#include "engine/cameras/virtual_cameras.h"
#include "engine/render/camera.h"

namespace engine {

void CameraBrain::OnEnable() { Get<VirtualCameras>().brains.Add(*this); }
void CameraBrain::OnDisable() { Get<VirtualCameras>().brains.Remove(*this); }

void CameraBrain::Show(VirtualCamera* live, float seconds) {
  const bool changed = std::exchange(live_, live) != live;
  // `shown_` stays, so the next live camera blends from the last view.
  if (!live) return;
  if (changed && shown_) {
    // Starting from the view shown, even halfway through a blend, avoids a jump.
    blendFrom_ = *shown_;
    blendTime_ = defaultBlendTime_;
    blendElapsed_ = 0;
  }
  blendElapsed_ += seconds;

  View view{live->Object().Position(), live->Object().Rotation(), live->FieldOfView()};
  if (IsBlending()) {
    const float t = glm::smoothstep(0.0f, blendTime_, blendElapsed_);
    view = {Lerp(blendFrom_.position, view.position, t),
            Slerp(blendFrom_.rotation, view.rotation, t),
            Lerp(blendFrom_.fieldOfView, view.fieldOfView, t)};
  }
  shown_ = view;
  Object().SetPositionAndRotation(view.position, view.rotation);
  if (auto* camera = Object().GetComponent<Camera>()) camera->SetFieldOfView(view.fieldOfView);
}

}  // namespace engine
