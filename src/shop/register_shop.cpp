/*
 * Connects the shop's concrete classes to the lookups that find them. RegisterShop pairs classes
 * with the interface they are filed under, such as a window with IUIInitializer or a controller
 * with ILevelContextObject, and leaves conditions and widgets to their own functions.
 * RegisterShopViews does the same job for the view components, starting with those of the widgets.
 * Several classes share one interface, so the interface alone does not single out a class.
 */
#include "shop/register_shop.h"

#include "core/registry/type_registry.h"
#include "engine/scene/component_catalog.h"
#include "gameplay/states/level_context.h"
#include "shop/ads/ad_booster_controller.h"
#include "shop/ads/tickets_rewarded_button.h"
#include "shop/conditions/register_conditions.h"
#include "shop/header/ui_flying_icons_controller.h"
#include "shop/header/ui_header_resources_controller.h"
#include "shop/model/shop_events.h"
#include "shop/model/shop_items_conditional_object_provider.h"
#include "shop/offer_window/offer_views.h"
#include "shop/offer_window/ui_offer_buttons_controller.h"
#include "shop/offer_window/ui_offers_window.h"
#include "shop/offer_window/zavudu_offers_window_bridge.h"
#include "shop/offers/offers_conditions_object_provider.h"
#include "shop/offers/zavudu_offers_migration_logic.h"
#include "shop/store/sandbox_store.h"
#include "shop/subscriptions/ui_zavudu_subscription_rewards_window.h"
#include "shop/subscriptions/zavudu_subscription_controller.h"
#include "shop/subscriptions/zavudu_subscriptions_addon.h"
#include "shop/widgets/register_widgets.h"
#include "shop/window/ui_purchase_complete_window.h"
#include "shop/window/ui_shop_bridge.h"
#include "shop/window/ui_shop_window.h"

namespace zavudu {

void RegisterShop(TypeRegistry& registry) {
  RegisterConditions(registry);
  RegisterWidgets(registry);
  registry.Add<IConditionalObjectProvider, OffersConditionsObjectProvider>();
  registry.Add<IConditionalObjectProvider, ShopItemsConditionalObjectProvider>();
  registry.Add<IMigrationLogic, ZavuduOffersMigrationLogic>();
  registry.Add<ExecutorAddon, ZavuduSubscriptionsAddon>();
  // UIZavuduSubscriptionRewardsWindow::OnInit fetches this controller by its concrete type and
  // OnEnable reads the shop item from it, so the window registered below depends on it.
  registry.Add<ILevelContextObject, ZavuduSubscriptionController>();
  registry.Add<ILevelContextObject, UIShopBridge>();
  registry.Add<ILevelContextObject, ZavuduOffersWindowBridge>();
  registry.Add<IUIInitializer, UIFlyingIconsController>();
  registry.Add<IUIInitializer, UIHeaderResourcesController>();
  registry.Add<IUIInitializer, UIShopWindow>();
  registry.Add<IUIInitializer, UIPurchaseCompleteWindow>();
  registry.Add<IUIInitializer, UIOffersWindow>();
  registry.Add<IUIInitializer, UIOfferButtonsController>();
  registry.Add<IUIInitializer, UIZavuduSubscriptionRewardsWindow>();
  // A switch pairs a text name with a pointer to a member of ShopDeveloperSettings. Renaming the
  // member leaves the text as it is, so code or data that refers to a switch by name is affected
  // only when the text changes.
  registry.AddSwitches(
      "ShopDeveloperSettings",
      {{"disableOffersPresentation", &ShopDeveloperSettings::disableOffersPresentation},
       {"unlockShop", &ShopDeveloperSettings::unlockShop}});
}

void RegisterShopViews(engine::ComponentCatalog& catalog) {
  RegisterWidgetViews(catalog);
  catalog.Add<UIFlyingIconsHierarchy, UIFlyingIconHierarchy, UIHeaderResourcesHierarchy>();
  catalog.Add<UIShopHierarchy, UIShopSectionHierarchy, UIShopTitleHierarchy,
              UIPurchaseCompleteHierarchy>();
  catalog.Add<UIOffersWindowHierarchy, UIZavuduOfferMainHierarchy,
              UIZavuduSubscriptionMainHierarchy, UIOfferButtonHierarchy, UIOfferButtonsHierarchy>();
  catalog.Add<UIZavuduSubscriptionRewardsWindowHierarchy, TicketsRewardedButtonHierarchy>();
  // SandboxStore::ShowPlaceholder takes SandboxPurchaseView off the template it instantiates. The
  // view is catalogued in release builds too, although ShopStartup picks the sandbox store only
  // outside release.
  catalog.Add<AdBoosterHierarchy, AdBoosterCellHierarchy, SandboxPurchaseView>();
}

}  // namespace zavudu
