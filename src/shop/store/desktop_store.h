#pragma once

#include "core/context/context_instance.h"
#include "shop/store/store_service.h"

namespace zavudu {

/// The store of the desktop: ready, with no products and no subscriptions. A purchase is noted in
/// the journal and refused in the next frame.
class DesktopStore final : public SharedObject, public IStoreService {
 public:
  bool IsReady() const override { return true; }
  std::optional<StoreProduct> TryGetProduct(const InappsEntry&) const override { return {}; }
  std::optional<SubscriptionArgs> TryGetSubscription(const ShopItemsEntry&) const override {
    return {};
  }
  void Purchase(const InappsEntry& inapp, Delegate<void(bool)> done) override;
};

}  // namespace zavudu
