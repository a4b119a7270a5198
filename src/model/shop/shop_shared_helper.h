#pragma once

#include <memory>
#include <vector>

#include "model/schema/shop_models.h"
#include "tables/economy/shop_item_tables.h"

namespace zavudu {

class ISharedCommandController;
class ISharedCommandsManager;
class ISharedModelManager;
class ITimeManager;

namespace ShopSharedHelper {

/// Starts the discount of an item that has a timed in-app row whose condition holds, unless it has
/// been started before, and answers the last such row. Empty when there is none, and for an item
/// without a record. Call it outside commands.
RowRef<ShopItemInappsEntry> TrySetOfferDiscount(const ISharedModelManager& manager,
                                                const ITimeManager& timeManager,
                                                ISharedCommandsManager& commandsManager,
                                                const ShopItemsEntry& entry);

/// The claims of a subscription, starting with the one that its purchase counts as.
std::vector<std::shared_ptr<SubscriptionRewardSharedModel>> GetSubscriptionRewards(
    const ISharedModelManager& manager, int32_t subscriptionId);
/// The claims after that first one.
int32_t TrialRewardsClaimed(const ISharedModelManager& manager, int32_t subscriptionId);
/// Once in each UTC day; in a free trial, once for each of its days after the first. A subscription
/// without an entry may always claim.
bool CanClaimSubscriptionReward(const ISharedModelManager& manager, int32_t subscriptionId,
                                int32_t currentTimestamp, bool isFreeTrial = false,
                                int32_t trialDays = 0);

// The rest write, and so are for commands.

/// Replaces the item's record, so that its count is 1 after a purchase and its discount is gone.
std::shared_ptr<ShopItemSharedModel> AddShopItem(ISharedModelManager& manager,
                                                 const ITimeManager& timeManager,
                                                 int32_t shopItemId, bool purchace);
/// Makes the subscription's entry, and gives the bonuses that are not daily.
void PurchaseSubscription(ISharedCommandController& controller, const ShopItemsEntry& subscription);
/// Gives the daily bonuses.
void ClaimSubscriptionReward(ISharedCommandController& controller,
                             const SubscriptionSharedModel& subscription);

}  // namespace ShopSharedHelper

}  // namespace zavudu
