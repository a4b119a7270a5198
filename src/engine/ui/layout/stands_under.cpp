/*
 * Each late update puts the rectangle back at its first anchored position, measures from there,
 * and pushes it down if a panel is in the way. Starting from home each time keeps one frame's push
 * out of the next one's measurement.
 */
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
  const std::optional<float> lowest = LowestPanelBottom(box);
  if (!lowest) return;
  // World rectangles are in pixels, so the gap is scaled to match. With the lowest panel at 600, a
  // scaled gap of 20 and a top edge at 640, the rectangle moves by -60; a positive result is
  // ignored.
  const float room = *lowest - gap_ * Object().WorldScale().y - (box.y + box.height);
  if (room < 0) Object().SetPosition(Object().Position() + Vec3(0, room, 0));
}

std::optional<float> StandsUnder::LowestPanelBottom(const Rect& home) const {
  std::optional<float> lowest;
  for (const Ref<SceneObject>& panel : panels_) {
    if (!panel || !panel->ActiveInHierarchy()) continue;
    const Rect box = RectTransform::Of(*panel).WorldRect();
    // Edges that merely touch do not count as shared columns.
    if (box.x >= home.x + home.width || box.x + box.width <= home.x) continue;
    if (box.y + box.height <= home.y) continue;  // wholly under it: in no one's way
    lowest = std::min(lowest.value_or(box.y), box.y);
  }
  return lowest;
}

}  // namespace engine
