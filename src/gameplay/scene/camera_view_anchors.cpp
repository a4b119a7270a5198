/*
 * Registers the fields of the camera anchors and of the player's camera rig, each under its
 * member's own name.
 */
#include "gameplay/scene/camera_view_anchors.h"

#include "engine/cameras/virtual_camera.h"
#include "engine/data/field_types.h"
#include "engine/render/camera.h"

namespace zavudu {

// The anchors are references to scene objects; the level scene controller reads the resting one to
// place the rig.
void CameraViewAnchors::Fields(engine::FieldList& fields) {
  fields.Add("Forward", Forward);
  fields.Add("Left", Left);
  fields.Add("Right", Right);
  fields.Add("Top", Top);
  fields.Add("Bottom", Bottom);
  fields.Add("CameraDistance", CameraDistance);
  fields.Add("overrideBaseFOV", overrideBaseFOV);
  fields.Add("inited", inited);
}

void PlayerCameraHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("mainVirtualCamera", mainVirtualCamera);
  fields.Add("mainCamera", mainCamera);
  fields.Add("PistolsAnchor", PistolsAnchor);
  fields.Add("MachineGunAnchor", MachineGunAnchor);
}

}  // namespace zavudu
