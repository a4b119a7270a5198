/*
 * Sizes a text that stands in the world and lists it with the `Ui` between enabling and disabling.
 * The drawn matrix is worked out afresh on each call from the object's world matrix, and the
 * object's own scale is left as it is.
 */
#include "engine/ui/graphics/world_text.h"

#include <glm/geometric.hpp>

#include "engine/ui/canvas.h"
#include "engine/ui/ui.h"

namespace engine {

void WorldText::Fields(FieldList& fields) {
  Text::Fields(fields);
  fields.Add("sortingOrder", sortingOrder_);
  fields.Add("onTop", onTop_);
  fields.Add("overScreen", overScreen_);
  fields.Add("keepApart", keepApart_);
  fields.Add("minPixelsPerMetre", minPixelsPerMetre_);
  fields.Add("widestShareOfView", widestShareOfView_);
  fields.Add("widestSize", widestSize_);
}

Mat4 WorldText::DrawnMatrix() const {
  const Mat4& world = Object().WorldMatrix();
  const float parent = ParentScale();
  // The floor holds for the text as drawn, so a text hung on a thing shrunk near the eye keeps it.
  const float floor = parent > 0 ? minPixelsPerMetre_ / parent : minPixelsPerMetre_;
  const float grown = ScreenFloorScale(Object().Position(), floor);
  // Measured after the floor's growth, so the ceiling has the last word: a "widestSize" of 5 under
  // a parent scaled by 2, grown 1.5 times, counts as 5 * 2 * 0.1 * 1.5 = 1.5 metres.
  const float height = CeilingSize() * kMetresPerUnit * grown;
  const float kept = ScreenCeilingScale(Object().Position(), height, widestShareOfView_);
  return world * ComposeMatrix({}, {}, Vec3(grown * kept));
}

float WorldText::CeilingSize() const {
  // The length of the matrix's y column takes in the object's own scale as well as its parents'.
  if (widestSize_ <= 0) return FontSize() * glm::length(Vec3(Object().WorldMatrix()[1]));
  return widestSize_ * ParentScale();
}

float WorldText::ParentScale() const {
  const SceneObject* parent = Object().Parent();
  return parent ? glm::length(Vec3(parent->WorldMatrix()[1])) : 1.0f;
}

void WorldText::OnEnable() {
  Text::OnEnable();
  Get<Ui>().Add(*this);
}

void WorldText::OnDisable() {
  Text::OnDisable();
  Get<Ui>().Remove(*this);
}

}  // namespace engine
