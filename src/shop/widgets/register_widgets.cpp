/*
 * Registers the shop widget parts with the type registry and their views with the component
 * catalog. The parts find each other later through the widget that owns them, some while being set
 * up and some only on a purchase, which is why the order of registration matters for the first
 * kind.
 */
#include "shop/widgets/register_widgets.h"

#include "core/registry/type_registry.h"
#include "engine/scene/component_catalog.h"
#include "shop/store/shop_constructor_inapps_component.h"
#include "shop/widgets/no_ads_view_controller.h"
#include "shop/widgets/shop_constructor_bonuses_component.h"
#include "shop/widgets/shop_constructor_discount_component.h"
#include "shop/widgets/shop_constructor_flying_icons_component.h"
#include "shop/widgets/shop_constructor_labels_component.h"
#include "shop/widgets/shop_constructor_purchase_component.h"
#include "shop/widgets/shop_constructor_timers_component.h"
#include "shop/widgets/shop_widget_views.h"
#include "shop/widgets/ui_shop_card_tap.h"

namespace zavudu {

void RegisterWidgets(TypeRegistry& registry) {
  registry.Add<IShopConstructorComponent, ShopConstructorBonusesComponent>();
  registry.Add<IShopConstructorComponent, ShopConstructorDiscountComponent>();
  registry.Add<IShopConstructorComponent, ShopConstructorFlyingIconsComponent>();
  registry.Add<IShopConstructorComponent, ShopConstructorInappsComponent>();
  registry.Add<IShopConstructorComponent, ShopConstructorLabelsComponent>();
  // Must stay ahead of the timers: each timer looks up the purchase parts in its constructor and
  // would miss one made after it. The bonuses are looked up only when a button is pressed.
  registry.Add<IShopConstructorComponent, ShopConstructorPurchaseComponent>();
  registry.Add<IShopConstructorComponent, ShopConstructorTimersComponent>();
  // Keyed by element type, unlike the parts above.
  registry.Add<BonusElementViewController, NoAdsBonusElementViewController>(
      {AdsSharedLogicBonusElementType::NoAds});
}

void RegisterWidgetViews(engine::ComponentCatalog& catalog) {
  catalog.Add<ShopWidgetHierarchy, ShopConstructorLabel, ShopConstructorTimerHierarchy,
              UniversalPurchaseButtonHierarchy, ShopConstructorBonus, ShopConstructorInappHierarchy,
              UIBonusSlotPictureHierarchy, UIShopCardTap>();
}

}  // namespace zavudu
