/*
 * Wraps a rewarded-ad button and registers it for disposal with this object. The inner button
 * receives the caller's action, while a tap on the view's blocker, if there is one, only reports a
 * message. Activation and updates are passed straight to the inner button.
 */
#include "meta/contracts/ui_contract_update_ads_button.h"

#include "gameplay/levels/free_text.h"
#include "shop/ads/tickets_rewarded_button.h"
#include "tables/ids/ui_ids.h"
#include "ui/framework/actions/actions_bus_controller.h"
#include "ui/framework/system/message_broadcaster.h"

namespace zavudu {

namespace {

constexpr char kRewardName[] = "contract_change";

}  // namespace

UIContractUpdateAdsButton::UIContractUpdateAdsButton(TicketsRewardedButtonHierarchy& view,
                                                     Context& context, Action rewarded)
    : button_(std::make_unique<TicketsRewardedButton>(view, context, rewarded, kRewardName)) {
  button_->SetRewardName(kRewardName);
  AddDisposable(*button_);
  if (view.BlockerButton) {
    AddDisposable(context.GetSharedObject<ActionsBusController>()->Register(
        UiElement::CommonButton, *view.BlockerButton,
        {this, [] { MessageBroadcaster::ReportInfo(FreeText("UI_Ads_NotAvailable")); }}));
  }
}

// Defaulted here because the header only forward-declares TicketsRewardedButton, and unique_ptr
// needs the complete type to delete it.
UIContractUpdateAdsButton::~UIContractUpdateAdsButton() = default;

void UIContractUpdateAdsButton::SetActive(bool active) { button_->SetActive(active); }

void UIContractUpdateAdsButton::Update() { button_->Update(); }

}  // namespace zavudu
