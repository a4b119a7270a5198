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
}

Mat4 WorldText::DrawnMatrix() const {
  const Mat4& world = Object().WorldMatrix();
  const float grown = ScreenFloorScale(Object().Position(), minPixelsPerMetre_);
  const float height = FontSize() * kMetresPerUnit * glm::length(Vec3(world[1])) * grown;
  const float kept = ScreenCeilingScale(Object().Position(), height, widestShareOfView_);
  return world * ComposeMatrix({}, {}, Vec3(grown * kept));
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
