#include "meta/items/register_item_windows.h"

#include "core/registry/type_registry.h"
#include "engine/scene/component_catalog.h"
#include "meta/items/ui_item_window.h"

namespace zavudu {

void RegisterItemWindows(TypeRegistry& registry) {
  registry.Add<IUIInitializer, UIItemPurchaseWindowController>();
  registry.Add<IUIInitializer, UIItemBuyForAdsWindowController>();
}

void RegisterItemWindowViews(engine::ComponentCatalog& catalog) {
  catalog.Add<UIItemPurchaseWindowHierarchy, UIItemBuyForAdsWindowHierarchy>();
}

}  // namespace zavudu
