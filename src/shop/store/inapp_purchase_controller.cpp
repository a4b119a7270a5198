/*
 * Takes an in-app option from the store's payment to the player's grant. Purchase finds the
 * product and the store and passes on a callback; a paid answer goes through Grant, which issues
 * the shared commands, and the outcome reaches the caller's `done`.
 */
#include "shop/store/inapp_purchase_controller.h"

#include "model/commands/shared_commands_manager.h"
#include "model/shop/shop_commands.h"
#include "shop/store/store_service.h"
#include "tables/economy/shop_tables.h"

namespace zavudu {

bool InappPurchaseController::Purchase(RowRef<ShopItemInappsEntry> option,
                                       std::optional<ItemList> shown, Delegate<void(bool)> done) {
  const RowRef<InappsEntry> product = option ? RowRef<InappsEntry>(option->Inapp) : nullptr;
  const Ref<IStoreService> store = TryGetSharedObject<IStoreService>();
  // On this path `done` never runs, so a caller must not wait for it after false.
  if (pending_ || !product || !store) return false;
  pending_ = true;
  Log::Info("Store purchase of {0} for shop item {1}", product->AdminTitle, option->ShopItem.Id());
  store->Purchase(*product, {this, [this, option, shown, done](bool paid) {
                               // Cleared before `done` runs, so that the callback can start the
                               // next purchase.
                               pending_ = false;
                               if (!paid) Log::Info("Store purchase of {0} not paid", option->Id);
                               done(paid && Grant(*option, shown));
                             }});
  return true;
}

bool InappPurchaseController::Grant(const ShopItemInappsEntry& option,
                                    std::optional<ItemList> shown) {
  const Ref<ISharedCommandsManager> commands = GetSharedObject<ISharedCommandsManager>();
  const auto purchase =
      commands->Add(PurchaseShopItemCommand{.shopItemId = option.ShopItem.Id(),
                                            .bonusIndex = option.Index,
                                            .customBonusesList = std::move(shown)});
  // Counted whether or not the purchase command was accepted; the result below speaks for that
  // command alone.
  commands->Add(IncrementIapIndexCommand{});
  return purchase->Accepted();
}

}  // namespace zavudu
