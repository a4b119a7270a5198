/*
 * Builds and tears down the widget of the selected shop item. A change of the selected product or
 * the enabling of the window leads to TryShowSelectedOffer, which drops the old widget before Show
 * makes a new one. A purchase goes through PurchaseHandler and FinishPurchase to the manager's
 * OnOfferClose, whose selection event leads back to DisposeWidget.
 */
#include "shop/offer_window/ui_offers_window.h"

#include "core/context/context.h"
#include "engine/ui/canvas_group.h"
#include "shop/header/ui_header_resources_controller.h"
#include "shop/offer_window/offer_main_components.h"
#include "shop/offers/zavudu_offers_manager.h"
#include "shop/widgets/shop_widget_constructor.h"
#include "shop/window/ui_purchase_complete_window.h"
#include "ui/battle/money/money_events.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/tweens/tween_presets.h"
#include "ui/framework/ui_names.h"

namespace zavudu {

UIOffersWindow::UIOffersWindow() = default;
UIOffersWindow::~UIOffersWindow() = default;

std::string UIOffersWindow::ElementId() const { return ZavuduOffersUiElement::Offer; }

std::unique_ptr<TweenPreset> UIOffersWindow::GetAppearanceTween() {
  return std::make_unique<FaderTween>(hierarchy_->Object(), FADE_SECONDS);
}

void UIOffersWindow::OnInit() {
  offersManager_ = GetSharedObject<ZavuduOffersManager>();
  AddDisposable(offersManager_->OnSelectedProductChanged.Subscribe(
      Action(this, &Self::TryShowSelectedOffer)));
}

void UIOffersWindow::TryShowSelectedOffer() {
  DisposeWidget();
  if (const RowRef<ShopItemsEntry> item = offersManager_->SelectedProduct()) Show(item);
}

void UIOffersWindow::Show(const RowRef<ShopItemsEntry>& item) {
  if (!hierarchy_->container) return;
  showsOffer_ = static_cast<bool>(offersManager_->SelectedOffer());
  constructor_ = std::make_unique<ShopWidgetConstructor>(item, *context, *hierarchy_->container);
  // The subscriptions are made before the view check, so DisposeWidget has to release them even
  // for a widget that never got a main component.
  for (auto* purchase :
       constructor_->TryGetComponentsByInterface<IShopConstructorPurchaseComponent>())
    purchases_.push_back(purchase->SubscribeOnPurchase({this, &Self::PurchaseHandler}));
  if (!constructor_->HasView()) return;
  if (item->Subscription) {
    offer_ = std::make_unique<UIZavuduSubscriptionMainComponent>(*constructor_);
  } else {
    offer_ = std::make_unique<UIZavuduOfferMainComponent>(*constructor_);
  }
}

void UIOffersWindow::DisposeWidget() {
  // Purchases are cut off first, so that none reaches PurchaseHandler while the widget is being
  // taken apart.
  for (Subscription& purchase : purchases_) purchase.Dispose();
  purchases_.clear();
  showsOffer_ = false;
  // The main component was built on the constructor, so it goes first. This can run inside the
  // component's own flying-icons callback, through OnOfferClose and the selection event, which is
  // why ownership moves to Retire and the object is not reset here.
  if (offer_) {
    offer_->Dispose();
    Retire(std::move(offer_));
  }
  if (constructor_) {
    constructor_->Dispose();
    Retire(std::move(constructor_));
  }
}

void UIOffersWindow::OnEnable() {
  TryShowSelectedOffer();
  // The flag is set before the event is raised, so a handler that reads it sees the new value.
  // OnDisable sets it back in the same order.
  AutoUpdateResourcesGlobalEvent::autoUpdate = false;
  context->InvokeEvent<AutoUpdateResourcesGlobalEvent>(true, true);
  SetHeaderState(true);
}

void UIOffersWindow::OnDisable() {
  DisposeWidget();
  AutoUpdateResourcesGlobalEvent::autoUpdate = true;
  context->InvokeEvent<AutoUpdateResourcesGlobalEvent>(true, true);
  SetHeaderState(false);
}

void UIOffersWindow::SetHeaderState(bool shown) {
  const auto ui = GetSharedObject<UIManager>();
  const auto header = ui->TryGetElement<UIHeaderResourcesController>(UiUiElement::HeaderMoney);
  if (!header) return;
  const RowRef<ShopItemsEntry> item = offersManager_->SelectedProduct();
  if (shown && item && item->ResourcesState.Id() != 0) {
    // A state is set only for an item that links one, while clearing does not look at the item,
    // since the selection may already be empty when the window closes.
    header->SetState(item->ResourcesState, HudLayer::ByScenario);
  } else if (!shown) {
    header->ClearState(HudLayer::ByScenario);
  }
}

void UIOffersWindow::PurchaseHandler(IShopConstructorPurchaseComponent& component, int32_t index) {
  // A shop item alone, or a purchase that arrives when the window is inactive, closes at once
  // without confirmation or flying icons.
  if (!IsActive() || !showsOffer_) return offersManager_->OnOfferClose();
  if (constructor_ && constructor_->HasView() && constructor_->Hierarchy().canvasGroup)
    constructor_->Hierarchy().canvasGroup->SetInteractable(false);
  const Ref<UIPurchaseCompleteWindow> window = PurchaseCompleteWindowFor(*context, component);
  if (!window) return FinishPurchase(index);
  window->Show({this, [this, index] { FinishPurchase(index); }});
}

void UIOffersWindow::FinishPurchase(int32_t index) {
  // The widget may have been disposed while the confirmation was open, and then there is nothing
  // to fly the icons from.
  if (!offer_) return;
  // The callback is bound to the manager and holds its own Ref to it, so it does not touch this
  // window.
  offer_->SendFlyingIcons(index, {offersManager_.Get(), [offers = offersManager_] {
                                    if (offers) offers->OnOfferClose();
                                  }});
}

void UIOffersWindow::Dispose() {
  DisposeWidget();
  UIElementControllerOf::Dispose();
}

}  // namespace zavudu
