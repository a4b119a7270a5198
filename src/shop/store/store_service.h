#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/ownership.h"
#include "tables/row_types.h"

namespace zavudu {

/// A product as the application store describes it.
struct StoreProduct {
  /// The price as the store writes it, with its currency sign.
  std::string localizedPrice;
  double price = 0;
  /// ISO 4217.
  std::string currencyCode;
};

/// What the store says of a subscription; all zero stands for none.
struct SubscriptionArgs {
  int64_t purchaseDate = 0;
  int64_t expireDate = 0;
  bool isFreeTrial = false;
  /// Seconds.
  int64_t trialDuration = 0;
};

/// The application store that sells real-money products. A service of "Permanent"; the desktop
/// driver is ready, knows no products and sells nothing.
class IStoreService {
 public:
  virtual ~IStoreService() = default;
  virtual bool IsReady() const = 0;
  /// Nothing when the store does not know the in-app row.
  virtual std::optional<StoreProduct> TryGetProduct(const InappsEntry& inapp) const = 0;
  /// The running subscription of that shop item, or nothing.
  virtual std::optional<SubscriptionArgs> TryGetSubscription(const ShopItemsEntry& item) const = 0;
  /// Asks the player to pay for the product in the store's own dialog. `done` runs once, in a later
  /// frame: true when the store took the payment, false when it failed or the player cancelled.
  virtual void Purchase(const InappsEntry& inapp, Delegate<void(bool)> done) = 0;
};

}  // namespace zavudu
