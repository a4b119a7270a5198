/*
 * Walks the shop's inner rows and the in-app rows of its items once, at `Init`, and raises
 * `Activated` for each one with conditions. Content must be loaded by then.
 */
#include "shop/model/shop_items_conditional_object_provider.h"

#include "content/store/content.h"
#include "core/context/context.h"
#include "tables/economy/shop_item_tables.h"
#include "tables/economy/shop_tables.h"

namespace zavudu {
namespace {

// A linked row with an empty condition list counts as having none.
bool HasConditions(const ContentLink<ConditionalObjectsEntry>& link) {
  const RowRef<ConditionalObjectsEntry> row = link;
  return row && !row->sortedConditions().empty();
}

}  // namespace

void ShopItemsConditionalObjectProvider::Init(Context& context) {
  const Content& content = *context.content;
  for (const RowRef<ShopInnerItemsEntry>& row : content.GetMap<ShopInnerItemsEntry>()) {
    if (HasConditions(row->Condition)) Activated.SafeInvoke(row->Condition.Id(), std::any(row), {});
  }
  for (const RowRef<ShopItemsEntry>& item : content.GetMap<ShopItemsEntry>()) {
    for (const RowRef<ShopItemInappsEntry>& inapp : item->Inapps.Items()) {
      if (HasConditions(inapp->Condition))
        Activated.SafeInvoke(inapp->Condition.Id(), std::any(item), {});
    }
  }
}

}  // namespace zavudu
