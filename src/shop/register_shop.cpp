#include "shop/register_shop.h"

#include "core/registry/type_registry.h"
#include "gameplay/states/level_context.h"
#include "shop/conditions/register_conditions.h"
#include "shop/model/shop_events.h"
#include "shop/model/shop_items_conditional_object_provider.h"
#include "shop/offers/offers_conditions_object_provider.h"
#include "shop/offers/zavudu_offers_migration_logic.h"
#include "shop/subscriptions/zavudu_subscription_controller.h"
#include "shop/widgets/register_widgets.h"

namespace zavudu {

void RegisterShop(TypeRegistry& registry) {
  RegisterConditions(registry);
  RegisterWidgets(registry);
  registry.Add<IConditionalObjectProvider, OffersConditionsObjectProvider>();
  registry.Add<IConditionalObjectProvider, ShopItemsConditionalObjectProvider>();
  registry.Add<IMigrationLogic, ZavuduOffersMigrationLogic>();
  registry.Add<ILevelContextObject, ZavuduSubscriptionController>();
  registry.AddSwitches(
      "ShopDeveloperSettings",
      {{"disableOffersPresentation", &ShopDeveloperSettings::disableOffersPresentation},
       {"unlockShop", &ShopDeveloperSettings::unlockShop}});
}

}  // namespace zavudu
