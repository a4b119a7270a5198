#include "shop/widgets/shop_widget_constructor.h"

#include "core/context/context.h"

namespace zavudu {

ShopWidgetConstructor::ShopWidgetConstructor(RowRef<ShopItemsEntry> entry, Context& context,
                                             ShopWidgetHierarchy& hierarchy)
    : hierarchy_(&hierarchy), entry_(std::move(entry)), context_(&context) {
  AddAllComponents(*context.assemblyScanner);
}

}  // namespace zavudu
