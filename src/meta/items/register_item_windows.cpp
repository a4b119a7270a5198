/*
 * Registers the item windows in two steps: their controllers as UI initializers, and their view
 * types with the purchase game state in the engine's catalogs.
 */
#include "meta/items/register_item_windows.h"

#include "core/registry/type_registry.h"
#include "engine/behaviour/behaviour_catalog.h"
#include "engine/scene/component_catalog.h"
#include "meta/items/item_purchase_game_state.h"
#include "meta/items/new_item_views.h"
#include "meta/items/ui_item_progress.h"
#include "meta/items/ui_item_window.h"
#include "meta/items/ui_new_item_window.h"

namespace zavudu {

void RegisterItemWindows(TypeRegistry& registry) {
  registry.Add<IUIInitializer, UIItemPurchaseWindowController>();
  registry.Add<IUIInitializer, UIItemBuyForAdsWindowController>();
  registry.Add<IUIInitializer, UINewItemWindowController>();
  registry.Add<IUIInitializer, UIItemProgressController>();
}

// A new window needs its controller in the function above and its view type here. The new-item
// card has a view type only, since its window makes it under `container`.
void RegisterItemWindowComponents(engine::ComponentCatalog& catalog,
                                  engine::BehaviourCatalog& trees) {
  catalog.Add<UIItemPurchaseWindowHierarchy, UIItemBuyForAdsWindowHierarchy>();
  catalog.Add<UINewItemWidgetHierarchy, UIItemProgressHierarchy, UINewItemWindowHierarchy>();
  trees.Add<ItemPurchaseGameState>();
}

}  // namespace zavudu
