/*
 * Turns a request for a shop item into a visible place to buy it. The event handler and direct
 * callers meet in `OpenShop`, which closes the current offer and then picks the shop tab or the
 * offers window.
 */
#include "shop/window/ui_shop_bridge.h"

#include "content/store/content.h"
#include "core/context/context.h"
#include "meta/menu/main_ui_model.h"
#include "shop/model/shop_events.h"
#include "shop/offers/zavudu_offers_manager.h"
#include "shop/window/ui_shop_window.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/ui_names.h"

namespace zavudu {

void UIShopBridge::Initialize() {
  AddDisposable(
      context->events.Subscribe<OpenShopGlobalEvent>(this, &UIShopBridge::HandleOpenShop));
}

void UIShopBridge::HandleOpenShop() {
  // The event passes no argument: its sender sets the static `item` before raising it, and an
  // empty one is ignored.
  if (const RowRef<ShopItemsEntry> item = OpenShopGlobalEvent::item) OpenShop(item->Id);
}

void UIShopBridge::OpenShop(const ContentLink<ShopItemsEntry>& link) {
  const std::shared_ptr<Content> content = context->FindContent();
  const RowRef<ShopItemsEntry> item = content ? content->Get<ShopItemsEntry>(link.Id()) : nullptr;
  // Leaves before the offer is closed, so an unknown id changes nothing on screen.
  if (!item) return;
  const auto offers = GetSharedObject<ZavuduOffersManager>();
  offers->OnOfferClose();
  if (item->OpenInShop) {
    GetSharedObject<MainUiModel>()->currentTab.Set(MainUiModel::Tab::Shop);
    const auto ui = TryGetSharedObject<UIManager>();
    // Without a shop window the item is still presented, by the call at the end.
    if (const auto shop =
            ui ? ui->TryGetElement<UIShopWindow>(ShopConstructorUiElement::Shop) : nullptr) {
      shop->ScrollToOnOpen(item->Id);
      return;
    }
  }
  offers->PresentNow(item);
}

}  // namespace zavudu
