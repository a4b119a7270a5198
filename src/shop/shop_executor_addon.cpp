/*
 * Fills the permanent context in two steps, Execute and then OnDeployLoaded, and keeps a store or
 * offers manager that is already there.
 */
#include "shop/shop_executor_addon.h"

#include "core/context/context.h"
#include "shop/conditions/conditions_module_controller.h"
#include "shop/model/shop_model.h"
#include "shop/offers/zavudu_offers_manager.h"
#include "shop/store/desktop_store.h"

namespace zavudu {

void ShopExecutorAddon::Execute(Context& permanent) {
  if (!permanent.TryGetSharedObject<IStoreService>())
    permanent.shared.AddAlias<DesktopStore, IStoreService>();
  ConditionsModuleController::Execute(permanent);
}

void ShopExecutorAddon::OnDeployLoaded(Context& permanent) {
  if (!permanent.shared.TryGet<ZavuduOffersManager>()) permanent.shared.Add<ZavuduOffersManager>();
  // The result is dropped: the lookup itself is what this step is for.
  permanent.GetSharedObject<ShopModel>();
}

}  // namespace zavudu
