/*
 * Moves a virtual camera's object after its target, then turns it; `VirtualCameras` calls `Track`
 * each frame while the camera is enabled.
 */
#include "engine/cameras/virtual_camera.h"

#include "engine/cameras/virtual_cameras.h"

namespace engine {

void VirtualCamera::Fields(FieldList& fields) {
  fields.Add("priority", priority_);
  fields.Add("fieldOfView", fieldOfView_);
  fields.Add("follow", follow_);
  fields.Add("followOffset", followOffset_);
  fields.Add("offsetTurns", offsetTurns_);
  fields.Add("damping", damping_);
  fields.Add("lookAt", lookAt_);
  fields.Add("lookOffset", lookOffset_);
}

void VirtualCamera::OnEnable() {
  // Makes the next `Track` jump to its place instead of gliding from an old one.
  velocity_.reset();
  Get<VirtualCameras>().cameras.Add(*this);
}

void VirtualCamera::OnDisable() { Get<VirtualCameras>().cameras.Remove(*this); }

void VirtualCamera::Track(float seconds) {
  if (follow_ && followOffset_) {
    // Only the heading counts, so a target's pitch or roll does not swing the camera.
    const Quat heading = offsetTurns_ ? AngleAxis(follow_->Euler().y, kUp) : Quat();
    const Vec3 place = follow_->Position() + heading * *followOffset_;
    if (!velocity_ || damping_ <= 0) {
      velocity_.emplace();
      Object().SetPosition(place);
    } else if (seconds > 0) {
      Object().SetPosition(SmoothDamp(Object().Position(), place, *velocity_, damping_, seconds));
    }
  }
  // Comes after the move, so the camera aims from its new position.
  if (lookAt_) Object().LookAt(lookAt_->Position() + lookOffset_);
}

}  // namespace engine
