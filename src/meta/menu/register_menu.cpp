/*
 * Wires the menu into the engine's two catalogues. `RegisterMenu` enters tab providers, level
 * objects, the start-up addon and the contracts screen's initializer under the interfaces by which
 * they are looked up; `RegisterMenuComponents` enters the view classes, including those of the
 * contracts, inventory and item stat screens.
 */
#include "meta/menu/register_menu.h"

#include "core/registry/type_registry.h"
#include "engine/scene/component_catalog.h"
#include "meta/contracts/ui_contracts_controller.h"
#include "meta/contracts/ui_contracts_views.h"
#include "meta/inventory/ui_inventory_views.h"
#include "meta/items/item_stat_views.h"
#include "meta/menu/main_menu_tab_windows.h"
#include "meta/menu/main_ui_model.h"
#include "meta/menu/player_ui_state.h"
#include "meta/menu/tab_providers.h"
#include "meta/menu/ui_back_buttons.h"
#include "meta/menu/ui_main_menu_hierarchy.h"

namespace zavudu {

namespace {

template <class Provider>
void AddProvider(TypeRegistry& registry, MainUiModel::Tab tab) {
  // The id is the tab's numeric value, so Nothing is entered under -1 and Shop under 0.
  // `MainMenuNotificationsProvider` looks providers up by the same number, which ties these ids to
  // the values of the enum.
  registry.Add<MainMenuButtonNotificationsProvider, Provider>({.id = static_cast<int>(tab)});
}

}  // namespace

void RegisterMenu(TypeRegistry& registry) {
  using Tab = MainUiModel::Tab;
  AddProvider<DefaultButtonNotificationsProvider>(registry, Tab::Nothing);
  AddProvider<ShopButtonNotificationsProvider>(registry, Tab::Shop);
  AddProvider<InventoryButtonNotificationsProvider>(registry, Tab::Inventory);
  AddProvider<ContractsButtonNotificationsProvider>(registry, Tab::Contracts);
  AddProvider<CityBuilderButtonNotificationsProvider>(registry, Tab::CityBuilder);
  registry.Add<ILevelContextObject, MainMenuTabWindows>();
  // The addon supplies the permanent state that `PendingWindowOpener`, registered next, fetches on
  // every scene load.
  registry.Add<ExecutorAddon, PlayerUiStatePermanentModelAddon>();
  registry.Add<ILevelContextObject, PendingWindowOpener>();
  registry.Add<IUIInitializer, UIContractsController>();
}

void RegisterMenuComponents(engine::ComponentCatalog& catalog) {
  catalog.Add<UIMainMenuButtonHierarchy, UIMainMenuHierarchy, UIBackButtonHierarchy>();
  catalog.Add<UIProgressSectionHierarchy, UISectionsProgressWidgetHierarchy, UIItemStatHierarchy,
              UIItemStatsHierarchy, UIRarityWidgetHierarchy>();
  catalog.Add<TicketsRewardedButtonHierarchy, UIContractsItemHierarchy, UIContractsHierarchy>();
  catalog.Add<UIInventoryTabState, UIInventoryTabHierarchy, UIInventoryTabsHierarchy,
              UIInventoryScrollHierarchy, UIInventoryScrollItemHierarchy,
              UIInventoryItemPreviewHierarchy, UIInventoryHierarchy>();
}

}  // namespace zavudu
