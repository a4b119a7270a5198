#pragma once

#include <optional>

#include "core/context/context_instance.h"
#include "core/events/subscription.h"
#include "gameplay/states/level_context.h"
#include "shop/store/store_service.h"
#include "tables/economy/shop_item_tables.h"

namespace zavudu {

class ISharedCommandsManager;
class ISharedModelManager;
class ITimeManager;
struct PurchaseShopItemCommand;

/// The subscription's side of a level: no ads while it runs, its daily reward, and the reset of an
/// ended one. A service of the level context, so it starts at every level load; the reward is
/// offered then, and offered again while the level's start closes the windows, never over the
/// level itself.
class ZavuduSubscriptionController final : public SharedObjectWithDisposeFlagCheck,
                                           public ILevelContextObject {
 public:
  static constexpr bool ENABLE_LOGS = true;

  bool IsSubscribed() const;
  /// Empty while not subscribed.
  SubscriptionArgs Args() const;
  /// The first subscription shop item; null when the content has none.
  const RowRef<ShopItemsEntry>& Entry() const { return entry_; }
  /// Claims today's reward.
  void ClaimRewards();

 protected:
  void Initialize() override;

 private:
  using Self = ZavuduSubscriptionController;

  std::optional<SubscriptionArgs> StoreModel() const;
  int32_t TrialDays() const;
  bool CanClaimReward() const;
  void TryShowRewards();
  void OpenRewards();
  void HandleWindowsClosed();
  void TryResetSubscription();
  void TryRestoreSubscription();
  void HandlePurchase(const PurchaseShopItemCommand& command);
  void UpdateSubscribedStatus();
  void SendSubscription(const char* status, const std::string& periodEnd) const;

  Ref<ISharedModelManager> manager_;
  Ref<ITimeManager> timeManager_;
  Ref<ISharedCommandsManager> commandsManager_;
  RowRef<ShopItemsEntry> entry_;
  /// Until the level starts: the reward window is opened again when the level's start closes it.
  Subscription waitForWindows_;
};

}  // namespace zavudu
