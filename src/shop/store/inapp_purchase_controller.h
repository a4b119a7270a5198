#pragma once

#include <optional>

#include "core/context/context_instance.h"
#include "model/bonuses/item_model.h"
#include "tables/economy/shop_item_tables.h"

namespace zavudu {

/// Sells the in-app options of shop items for real money. Once the store reports a payment, the
/// option is granted with `PurchaseShopItemCommand` and counted with `IncrementIapIndexCommand`,
/// even when the screen that asked has gone meanwhile: a paid purchase is never lost. A service of
/// "Permanent", added at start-up.
class InappPurchaseController final : public SharedObject {
 public:
  /// Asks the store for the option's product. `done` runs once the store has answered: true when
  /// it was paid and the grant accepted. One purchase waits at a time: while one does, or when
  /// there is no product or store, nothing is asked and the answer is false.
  bool Purchase(RowRef<ShopItemInappsEntry> option, std::optional<ItemList> shown,
                Delegate<void(bool)> done);
  bool Pending() const { return pending_; }

 private:
  bool Grant(const ShopItemInappsEntry& option, std::optional<ItemList> shown);

  bool pending_ = false;
};

}  // namespace zavudu
