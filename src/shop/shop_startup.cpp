#include "shop/shop_startup.h"

#include "core/context/context.h"
#include "shop/conditions/conditions_module_controller.h"
#include "shop/model/shop_model.h"
#include "shop/offers/zavudu_offers_manager.h"
#include "shop/store/desktop_store.h"
#include "shop/store/inapp_purchase_controller.h"

namespace zavudu {

void ShopStartup::AddServices(Context& permanent) {
  if (!permanent.TryGetSharedObject<IStoreService>())
    permanent.shared.AddAlias<DesktopStore, IStoreService>();
  permanent.shared.Add<InappPurchaseController>();
  ConditionsModuleController::Execute(permanent);
}

void ShopStartup::AddAfterAssets(Context& permanent) {
  if (!permanent.shared.TryGet<ZavuduOffersManager>()) permanent.shared.Add<ZavuduOffersManager>();
  permanent.GetSharedObject<ShopModel>();
}

}  // namespace zavudu
