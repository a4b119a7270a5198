/*
 * Builds the item models at start and looks them up by shop item id; the disposable list owns them
 * and `items_` only refers to them, so lookups never create any.
 */
#include "shop/model/shop_model.h"

#include "content/store/content.h"

namespace zavudu {

void ShopModel::Initialize() {
  shopEntry_ = context->content->GetSettings<ShopEntry>();
  if (!shopEntry_) return;
  for (const RowRef<ShopInnerItemsEntry>& row : shopEntry_->InnerItems.Items()) {
    items_.Set(row->ShopItem.Id(), AddDisposable(std::make_unique<ShopItemModel>(*context, row)));
  }
}

Ref<ShopItemModel> ShopModel::TryGetItem(int32_t shopItemId) const {
  const Ref<ShopItemModel>* found = items_.Find(shopItemId);
  return found ? *found : nullptr;
}

}  // namespace zavudu
