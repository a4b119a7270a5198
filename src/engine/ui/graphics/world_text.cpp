#include "engine/ui/graphics/world_text.h"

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
}

Mat4 WorldText::DrawnMatrix() const {
  const float grown = ScreenFloorScale(Object().Position(), minPixelsPerMetre_);
  return Object().WorldMatrix() * ComposeMatrix({}, {}, Vec3(grown));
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
