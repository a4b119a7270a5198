#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/context/context_instance.h"
#include "shop/store/store_service.h"

namespace zavudu::testing {

/// A store that knows the products and the subscription that a test gives it, and whose purchases
/// wait until the test answers them, as the player does in the store's own dialog.
class TestStore final : public SharedObject, public IStoreService {
 public:
  /// What a test keeps of the store across a relaunch.
  struct State {
    bool ready = true;
    /// By in-app row id.
    std::map<int32_t, StoreProduct> products;
    std::optional<SubscriptionArgs> subscription;
  };

  bool IsReady() const override { return state.ready; }
  std::optional<StoreProduct> TryGetProduct(const InappsEntry& inapp) const override;
  std::optional<SubscriptionArgs> TryGetSubscription(const ShopItemsEntry&) const override {
    return state.subscription;
  }
  void Purchase(const InappsEntry& inapp, Delegate<void(bool)> done) override;

  /// Answers the waiting purchase. A paid subscription runs from now for 30 days.
  void Answer(bool paid);

  State state;
  /// The in-app rows asked for, in order.
  std::vector<int32_t> asked;

 private:
  /// The product type of the waiting purchase.
  std::string waiting_;
  Delegate<void(bool)> done_;
};

}  // namespace zavudu::testing
