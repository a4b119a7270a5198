#pragma once

#include <memory>

#include "core/context/context_instance.h"
#include "foundation/collections/ordered_map.h"
#include "shop/model/shop_item_model.h"

namespace zavudu {

/// The shop's items, one per shop item id of the shop row's inner items, built once from the
/// content of its start. Without a shop row it is empty.
class ShopModel final : public SharedObjectWithDisposeFlagCheck {
 public:
  const OrderedMap<int32_t, Ref<ShopItemModel>>& GetItems() const { return items_; }
  /// Empty when the shop does not sell that item.
  Ref<ShopItemModel> TryGetItem(int32_t shopItemId) const;

 protected:
  void Initialize() override;

 private:
  RowRef<ShopEntry> shopEntry_;
  /// A later inner row of one shop item replaces the earlier.
  OrderedMap<int32_t, Ref<ShopItemModel>> items_;
};

}  // namespace zavudu
