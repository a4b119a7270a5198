#include "shop/widgets/ui_shop_card_tap.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"

namespace zavudu {

void UIShopCardTap::Fields(engine::FieldList& fields) {
  Control::Fields(fields);
  fields.Require("button", button_);
}

void UIShopCardTap::OnPointerClick(const engine::PointerEvent&) {
  if (!IsUsable() || !button_ || !button_->Object().ActiveInHierarchy()) return;
  if (button_->IsUsable())
    button_->Clicked.Raise();
  else
    button_->Refused.Raise();
}

}  // namespace zavudu
