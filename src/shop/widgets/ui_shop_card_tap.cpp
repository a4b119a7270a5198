/*
 * Answers a tap on a card on behalf of its price button. A missing or hidden button ignores the
 * tap, an unusable one raises its own `Refused`, and a usable one runs the `cardTapped` action set
 * by its controller.
 */
#include "shop/widgets/ui_shop_card_tap.h"

#include "core/events/safe_invoke.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "shop/widgets/shop_widget_views.h"

namespace zavudu {

void UIShopCardTap::Fields(engine::FieldList& fields) {
  Control::Fields(fields);
  fields.Require("button", button_);
}

void UIShopCardTap::OnPointerClick(const engine::PointerEvent&) {
  if (!IsUsable() || !button_ || !button_->Object().ActiveInHierarchy()) return;
  if (!button_->IsUsable()) return button_->Refused.Raise();
  if (const auto* purchase = button_->Object().GetComponent<UniversalPurchaseButtonHierarchy>())
    SafeInvoke(purchase->cardTapped);
}

}  // namespace zavudu
