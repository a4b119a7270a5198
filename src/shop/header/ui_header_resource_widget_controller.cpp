/*
 * Connects a currency's header widget to the shop and to its tooltip popup. The constructor looks
 * up the currency's row and registers the buttons the view has; the handlers and the visibility
 * check then work from that row. Without a row the add button stays hidden and both handlers do
 * nothing.
 */
#include "shop/header/ui_header_resource_widget_controller.h"

#include "content/store/content.h"
#include "core/context/context.h"
#include "engine/ui/controls/button.h"
#include "meta/menu/main_menu_notifications_provider.h"
#include "meta/money/money_tooltip_provider.h"
#include "shop/model/shop_model.h"
#include "shop/window/ui_shop_bridge.h"
#include "tables/economy/money_tables.h"
#include "tables/ids/ui_ids.h"
#include "ui/framework/actions/actions_bus_controller.h"
#include "ui/framework/ui_names.h"
#include "ui/framework/windows/popup_manager.h"

namespace zavudu {

UIHeaderResourceWidgetController::UIHeaderResourceWidgetController(ResourceWidgetHierarchy& view,
                                                                   Context& context,
                                                                   int32_t moneyId)
    : ResourceWidgetController(view, context, moneyId), context_(&context) {
  shopModel_ = context.GetSharedObject<ShopModel>();
  shopBridge_ = context.GetSharedObject<UIShopBridge>();
  const std::shared_ptr<Content> content = context.FindContent();
  // Null when there is no content, which the methods below test for.
  money_ = content ? content->Get<MoneyEntry>(moneyId) : nullptr;
  const auto bus = context.GetSharedObject<ActionsBusController>();
  if (view.AddButton)
    AddDisposable(
        bus->Register(UiElement::CommonButton, *view.AddButton, {this, &Self::HandleAdd}));
  if (view.InfoButton)
    AddDisposable(
        bus->Register(UiElement::CommonButton, *view.InfoButton, {this, &Self::HandleInfo}));
}

void UIHeaderResourceWidgetController::SetButtonActive(bool active) {
  // The shop is checked at the moment of this call, so a later change of the item or the tab lock
  // shows only after the next call.
  ResourceWidgetController::SetButtonActive(active && HasBuyableShopItem());
}

bool UIHeaderResourceWidgetController::HasBuyableShopItem() const {
  // Asked, not just looked up: a level whose screens show no tab bar has not made the service.
  const auto tabs = context_->GetSharedObject<MainMenuNotificationsProvider>();
  // With no service there is no lock to respect, and the check goes on to the item.
  if (tabs && tabs->IsLocked(MainUiModel::Tab::Shop)) return false;
  // An id of 0 means that the currency has no shop item.
  if (!money_ || money_->ShopItem.Id() == 0) return false;
  const Ref<ShopItemModel> item = shopModel_->TryGetItem(money_->ShopItem.Id());
  return item && item->Active();
}

void UIHeaderResourceWidgetController::HandleAdd() {
  // Opens the shop at the currency's item, under the same test for a row and a non-zero id as the
  // visibility check.
  if (money_ && money_->ShopItem.Id() != 0) shopBridge_->OpenShop(money_->ShopItem);
}

void UIHeaderResourceWidgetController::HandleInfo() {
  if (popup_) return;
  // Fetched before the popup is made, so that a currency without a text opens no empty one.
  const std::optional<std::string> text = TooltipText();
  if (!text) return;
  // `TooltipText` serves both as the first text and as the updater. Keeping the popup in `popup_`
  // is what stops a second press from opening another.
  popup_ = context_->GetSharedObject<PopupManager>()->ShowPopup(
      {.anchor = hierarchy->popupAnchor, .text = *text, .autoUpdater = {this, &Self::TooltipText}});
}

std::optional<std::string> UIHeaderResourceWidgetController::TooltipText() {
  if (!money_) return std::nullopt;
  // Looked up at first use and kept, as the updater calls this again while the popup is open.
  if (!tooltipProvider_) tooltipProvider_ = context_->GetSharedObject<MoneyToolTipProvider>();
  return tooltipProvider_->GetToolTip(money_->Id);
}

}  // namespace zavudu
