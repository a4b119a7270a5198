/*
 * Decides when a timed discount starts and when a subscription reward may be claimed, and writes
 * the records that those decisions read. The deciding functions only read the models; the
 * discount's start goes out as a command. The writing functions change the models directly. A
 * claim is judged by the stored reward records, which the caller has to add: neither
 * `PurchaseSubscription` nor `ClaimSubscriptionReward` makes one.
 */
#include "model/shop/shop_shared_helper.h"

#include <algorithm>

#include "foundation/numbers/saturating.h"
#include "foundation/time/time_utils.h"
#include "model/bonuses/bonus_shared_helper.h"
#include "model/commands/shared_commands_manager.h"
#include "model/conditions/conditions_shared_logic_utils.h"
#include "model/shop/shop_commands.h"

namespace zavudu::ShopSharedHelper {
namespace {

bool IsDiscount(const ShopItemInappsEntry& inapp, const ISharedModelManager& manager,
                const ITimeManager& timeManager) {
  using namespace ConditionsSharedLogicUtils;
  if (inapp.Timer < 1) return false;
  return !HasConditions(inapp.Condition) ||
         CheckObject(SharedConditionArgs::Object(manager, timeManager, inapp.Condition));
}

// A purchase passes false and a daily claim true, so a bonus row is given by just one of the two.
void GrantBonuses(ISharedCommandController& controller, const ShopItemsEntry& item, bool daily) {
  for (const auto& row : item.Bonuses) {
    if (row->BySubscription != daily) continue;
    BonusSharedHelper::Grant(controller.GetContext(), controller.Manager(), row->Bonus);
  }
}

}  // namespace

RowRef<ShopItemInappsEntry> TrySetOfferDiscount(const ISharedModelManager& manager,
                                                const ITimeManager& timeManager,
                                                ISharedCommandsManager& commandsManager,
                                                const ShopItemsEntry& entry) {
  const auto record = manager.GetNode<ShopItemSharedModel>(entry.Id);
  if (!record) return {};
  RowRef<ShopItemInappsEntry> last;
  for (const auto& inapp : entry.Inapps) {
    if (!IsDiscount(*inapp, manager, timeManager)) continue;
    // Only the first row starts it, even when the command has to wait its turn.
    if (!last && record->DiscountEndTimestamp() == 0) {
      // Saturates instead of wrapping round. With the clock at 1000 and a timer of 3600 the end is
      // 4600.
      const int32_t end = SaturatingAdd(timeManager.CurrentTimestamp(), inapp->Timer);
      commandsManager.Add(SetShopItemDicountTimerCommand{.shopItemId = entry.Id, .timestamp = end});
    }
    // The start and the answer can come from different rows: if rows with timers of 600 and 3600
    // both hold, the discount ends after 600 seconds, but the second row is returned.
    last = inapp;
  }
  return last;
}

std::vector<std::shared_ptr<SubscriptionRewardSharedModel>> GetSubscriptionRewards(
    const ISharedModelManager& manager, int32_t subscriptionId) {
  return manager.GetChildren<SubscriptionRewardSharedModel>(std::to_string(subscriptionId));
}

int32_t TrialRewardsClaimed(const ISharedModelManager& manager, int32_t subscriptionId) {
  // The signed size lets an empty list give -1, which becomes 0; four stored claims give 3.
  return std::max(0, Saturate(std::ssize(GetSubscriptionRewards(manager, subscriptionId)) - 1));
}

bool CanClaimSubscriptionReward(const ISharedModelManager& manager, int32_t subscriptionId,
                                int32_t currentTimestamp, bool isFreeTrial, int32_t trialDays) {
  if (!manager.GetNode<SubscriptionSharedModel>(subscriptionId)) return true;
  // With 3 trial days, 0 or 1 claims after the first one pass (1 and 2 are below 3) and 2 are
  // refused, so the trial yields three claims in all, the purchase included.
  if (isFreeTrial && TrialRewardsClaimed(manager, subscriptionId) + 1 >= trialDays) return false;
  return std::ranges::none_of(
      GetSubscriptionRewards(manager, subscriptionId), [&](const auto& reward) {
        return TimeUtils::IsCurrentDay(currentTimestamp, reward->ClaimTimestamp());
      });
}

std::shared_ptr<ShopItemSharedModel> AddShopItem(ISharedModelManager& manager,
                                                 const ITimeManager& timeManager,
                                                 int32_t shopItemId, bool purchace) {
  const auto record = std::make_shared<ShopItemSharedModel>(std::to_string(shopItemId));
  record->SetItemId(shopItemId);
  // A pointer to the replaced record that is still held elsewhere keeps the old values; the
  // returned one is current.
  manager.GetNodes<ShopItemSharedModel>().Set(record->Id(), record);
  if (purchace) {
    record->SetPurchaseCount(1);
    record->SetLastPurchaseTimestamp(timeManager.CurrentTimestamp());
  }
  return record;
}

void PurchaseSubscription(ISharedCommandController& controller,
                          const ShopItemsEntry& subscription) {
  const auto entry = std::make_shared<SubscriptionSharedModel>(std::to_string(subscription.Id));
  entry->SetSubscriptionId(subscription.Id);
  controller.Manager().GetNodes<SubscriptionSharedModel>().Set(entry->Id(), entry);
  GrantBonuses(controller, subscription, false);
  Log::Info("[SUBSCRIPTION] Purchased: {0}", *entry);
}

void ClaimSubscriptionReward(ISharedCommandController& controller,
                             const SubscriptionSharedModel& subscription) {
  // The shop row has to exist and the subscription's id has to be set by now; the claim command
  // sees to both.
  GrantBonuses(controller, *subscription.ShopItemsEntry(), true);
}

}  // namespace zavudu::ShopSharedHelper
