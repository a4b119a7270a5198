#include "engine/ui/graphics/view_share_ceiling.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace engine {

void ViewShareCeiling::Fields(FieldList& fields) {
  fields.Add("height", height_);
  fields.Add("widestShareOfView", widestShareOfView_);
}

void ViewShareCeiling::OnLateUpdate() {
  SceneObject& object = Object();
  const Vec3 local = object.LocalScale();
  if (local != shown_) placed_ = local;
  // The height in the world that the placed scale gives, from the scale shown now: the object is
  // only scaled again when its size on the screen changes.
  const float world = local.y != 0 ? object.WorldScale().y / local.y * placed_.y : 0;
  const float kept = ScreenCeilingScale(object.Position(), height_ * world, widestShareOfView_);
  shown_ = placed_ * kept;
  if (*shown_ != local) object.SetLocalScale(*shown_);
}

}  // namespace engine
