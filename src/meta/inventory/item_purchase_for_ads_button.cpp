/*
 * Wraps a TicketsRewardedButton for the item preview, passing on the caller's reward action and
 * setting the label, and answers taps on its blocker with a message.
 */
#include "meta/inventory/item_purchase_for_ads_button.h"

#include "gameplay/levels/free_text.h"
#include "shop/ads/tickets_rewarded_button.h"
#include "tables/ids/ui_ids.h"
#include "ui/framework/actions/actions_bus_controller.h"
#include "ui/framework/system/message_broadcaster.h"

namespace zavudu {

ItemPurchaseForAdsButton::ItemPurchaseForAdsButton(TicketsRewardedButtonHierarchy& view,
                                                   Context& context, Action rewarded)
    : button_(std::make_unique<TicketsRewardedButton>(view, context, rewarded, "item_purchase")) {
  AddDisposable(*button_);
  if (view.BlockerButton) {
    AddDisposable(context.GetSharedObject<ActionsBusController>()->Register(
        UiElement::CommonButton, *view.BlockerButton,
        {this, [] { MessageBroadcaster::ReportInfo(FreeText("UI_Ads_NotAvailable")); }}));
  }
  if (view.Label) view.Label->SetText(FreeText("UI_Ads_ReceiveItem"));
}

// Defined here, where TicketsRewardedButton is a complete type; the header only declares it, and
// the unique_ptr needs its destructor.
ItemPurchaseForAdsButton::~ItemPurchaseForAdsButton() = default;

void ItemPurchaseForAdsButton::Update() { button_->Update(); }

}  // namespace zavudu
