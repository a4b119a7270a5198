/*
 * Passes changes of the manager's selected product on to the windows manager as the opening or
 * closing of OFFER_WINDOW.
 */
#include "shop/offer_window/zavudu_offers_window_bridge.h"

#include "core/context/context.h"
#include "shop/model/shop_events.h"
#include "shop/offers/zavudu_offers_manager.h"
#include "ui/framework/windows/windows_manager.h"

namespace zavudu {

void ZavuduOffersWindowBridge::Initialize() {
  offersManager_ = GetSharedObject<ZavuduOffersManager>();
  AddDisposable(offersManager_->OnSelectedProductChanged.Subscribe(
      Action(this, &ZavuduOffersWindowBridge::HandleSelectedProductChanged)));
}

void ZavuduOffersWindowBridge::HandleSelectedProductChanged() {
  const bool open = static_cast<bool>(offersManager_->SelectedProduct());
  // The developer setting holds back opening only, so a window that is already open can still be
  // closed.
  if (open && ShopDeveloperSettings::disableOffersPresentation) return;
  GetSharedObject<WindowsManager>()->SetWindow(OFFER_WINDOW, open, true);
}

}  // namespace zavudu
