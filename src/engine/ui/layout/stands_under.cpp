#include "engine/ui/layout/stands_under.h"

#include <algorithm>

#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void StandsUnder::Fields(FieldList& fields) {
  fields.Add("panels", panels_);
  fields.Add("gap", gap_);
}

void StandsUnder::OnLateUpdate() {
  RectTransform& rect = RectTransform::Of(Object());
  if (!home_) home_ = rect.AnchoredPosition();
  rect.SetAnchoredPosition(*home_);
  const Rect box = rect.WorldRect();
  const std::optional<float> lowest = LowestPanelBottom(box.x, box.x + box.width);
  if (!lowest) return;
  const float room = *lowest - gap_ * Object().WorldScale().y - (box.y + box.height);
  if (room < 0) Object().SetPosition(Object().Position() + Vec3(0, room, 0));
}

std::optional<float> StandsUnder::LowestPanelBottom(float left, float right) const {
  std::optional<float> lowest;
  for (const Ref<SceneObject>& panel : panels_) {
    if (!panel || !panel->ActiveInHierarchy()) continue;
    const Rect box = RectTransform::Of(*panel).WorldRect();
    if (box.x >= right || box.x + box.width <= left) continue;
    lowest = std::min(lowest.value_or(box.y), box.y);
  }
  return lowest;
}

}  // namespace engine
