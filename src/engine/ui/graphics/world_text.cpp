#include "engine/ui/graphics/world_text.h"

#include "engine/ui/ui.h"

namespace engine {

void WorldText::Fields(FieldList& fields) {
  Text::Fields(fields);
  fields.Add("sortingOrder", sortingOrder_);
  fields.Add("onTop", onTop_);
  fields.Add("overScreen", overScreen_);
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
