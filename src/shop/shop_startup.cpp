/*
 * Sets up the shop's permanent services in two steps, AddServices and later AddAfterAssets. The
 * store is chosen at compile time, but only when the context has none yet, so one added earlier
 * wins.
 */
#include "shop/shop_startup.h"

#include "core/config/compile_constants.h"
#include "core/context/context.h"
#include "shop/conditions/conditions_module_controller.h"
#include "shop/model/shop_model.h"
#include "shop/offers/zavudu_offers_manager.h"
#include "shop/store/desktop_store.h"
#include "shop/store/inapp_purchase_controller.h"
#include "shop/store/sandbox_store.h"

namespace zavudu {
namespace {

/// Development builds sell through a sandbox, as stores' test modes do; release sells nothing.
void AddStore(Context& permanent) {
  if constexpr (CompileConstants::RELEASE) {
    permanent.shared.AddAlias<DesktopStore, IStoreService>();
  } else {
    permanent.shared.AddAlias<SandboxStore, IStoreService>();
  }
}

}  // namespace

void ShopStartup::AddServices(Context& permanent) {
  if (!permanent.TryGetSharedObject<IStoreService>()) AddStore(permanent);
  // Added without a check for an existing one, unlike the store above. It looks the store up at
  // each purchase and keeps no reference to it.
  permanent.shared.Add<InappPurchaseController>();
  ConditionsModuleController::Execute(permanent);
}

void ShopStartup::AddAfterAssets(Context& permanent) {
  if (!permanent.shared.TryGet<ZavuduOffersManager>()) permanent.shared.Add<ZavuduOffersManager>();
  permanent.GetSharedObject<ShopModel>();
}

}  // namespace zavudu
