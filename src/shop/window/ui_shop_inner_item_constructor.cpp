/*
 * Binds one card view to one shop item and carries its purchases through to the refresh. A
 * purchase component reports to `PurchaseHandler`, which goes to `FinishPurchase` directly or
 * through the confirmation window; flying icons, if the widget has them, come next, and `Update`
 * closes the chain. `Update` sets the card's visibility, interactability and badge anew from the
 * model and the widget's parts.
 */
#include "shop/window/ui_shop_inner_item_constructor.h"

#include "core/context/context.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "shop/model/shop_events.h"
#include "shop/model/shop_item_model.h"
#include "shop/widgets/shop_constructor_flying_icons_component.h"
#include "shop/widgets/shop_widget_constructor.h"
#include "shop/window/ui_purchase_complete_window.h"
#include "tables/ids/ui_ids.h"
#include "ui/framework/actions/actions_bus_controller.h"
#include "ui/framework/ui_names.h"

namespace zavudu {

UIShopInnerItemConstructor::UIShopInnerItemConstructor(ShopItemModel& model, Context& context,
                                                       ShopWidgetHierarchy& view)
    : model_(&model), context_(&context), hierarchy_(&view) {
  const RowRef<ShopItemsEntry> item = model.Entry()->ShopItem;
  // The disposable list owns the widget; the field only refers to it.
  shopWidgetConstructor_ =
      AddDisposable(std::make_unique<ShopWidgetConstructor>(item, context, view));
  for (auto* purchase :
       shopWidgetConstructor_->TryGetComponentsByInterface<IShopConstructorPurchaseComponent>())
    AddDisposable(purchase->SubscribeOnPurchase({this, &Self::PurchaseHandler}));
  const auto button = view.Object().GetComponent<engine::Button>();
  // For a subscription, a tap on the card's own button raises an event for the item instead of
  // buying it here.
  if (item->Subscription && button)
    AddDisposable(context.GetSharedObject<ActionsBusController>()->Register(
        UiElement::CommonButton, *button, {this, &Self::SubscriptionButtonHandler}));
}

UIShopInnerItemConstructor::~UIShopInnerItemConstructor() = default;

engine::RectTransform& UIShopInnerItemConstructor::Rect() const { return hierarchy_->Rect(); }

void UIShopInnerItemConstructor::Update() {
  const bool active = model_->Active();
  bool interactable = active;
  for (auto* part :
       shopWidgetConstructor_->TryGetComponentsByInterface<IShopConstructorInteractableComponent>())
    interactable = interactable && part->Interactable();
  hierarchy_->SetActive(active);
  if (hierarchy_->canvasGroup) hierarchy_->canvasGroup->SetInteractable(interactable);
  // Read before `SetViewed` below, so the badge survives the refresh that first shows the card and
  // goes at the next. An inactive card is not marked and stays new.
  if (hierarchy_->notification) hierarchy_->notification->SetActive(!model_->ViewedStatus());
  if (active) model_->SetViewed();
}

void UIShopInnerItemConstructor::PurchaseHandler(IShopConstructorPurchaseComponent& component,
                                                 int32_t index) {
  // Claimed, the card is new no more: its badge goes now, not at the shop's next showing.
  if (hierarchy_->notification) hierarchy_->notification->SetActive(false);
  const Ref<UIPurchaseCompleteWindow> window = PurchaseCompleteWindowFor(*context_, component);
  if (!window) return FinishPurchase(index);
  // Locks the card while the confirmation is open; the `Update` that ends `FinishPurchase` sets
  // the state afresh.
  if (hierarchy_->canvasGroup) hierarchy_->canvasGroup->SetInteractable(false);
  window->Show({this, [this, index] { FinishPurchase(index); }});
}

void UIShopInnerItemConstructor::FinishPurchase(int32_t index) {
  auto* icons = shopWidgetConstructor_->TryGetComponent<ShopConstructorFlyingIconsComponent>();
  if (!icons) return Update();
  icons->SendFlyingIcons(index, {this, &Self::Update});
}

void UIShopInnerItemConstructor::SubscriptionButtonHandler() {
  // Set before the event is raised, since handlers read the item from this static field.
  MissingShopItemGlobalEvent::item = model_->Entry()->ShopItem;
  context_->InvokeEvent<MissingShopItemGlobalEvent>(true, true);
}

}  // namespace zavudu
