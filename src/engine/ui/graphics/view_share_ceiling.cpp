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
  if (object.LocalScale() != shown_) placed_ = object.LocalScale();
  object.SetLocalScale(placed_);
  const float height = height_ * object.WorldScale().y;
  const float kept = ScreenCeilingScale(object.Position(), height, widestShareOfView_);
  shown_ = placed_ * kept;
  object.SetLocalScale(*shown_);
}

}  // namespace engine
