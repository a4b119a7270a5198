/*
 * Starts, claims and resets subscriptions. A claim is kept as a reward record of its own, numbered
 * within its subscription, and the start of a subscription stores number 0. Those records and the
 * subscription's entry are what `CanClaimSubscriptionReward` judges by, so after a start the next
 * claim has to wait for another day.
 */
#include "model/shop/subscription_commands.h"

#include "content/store/content.h"
#include "foundation/text/format.h"
#include "model/shop/shop_shared_helper.h"
#include "tables/economy/shop_tables.h"

namespace zavudu {
namespace {

// The keys for subscription 7 are "7_0", "7_1" and so on. A number used again replaces that claim.
void RecordClaim(ISharedCommandController& controller, int32_t subscriptionId, size_t number) {
  const auto reward =
      std::make_shared<SubscriptionRewardSharedModel>(Format("{0}_{1}", subscriptionId, number));
  reward->SetSubscriptionId(std::to_string(subscriptionId));
  reward->SetClaimTimestamp(controller.TimeManager().CurrentTimestamp());
  controller.Manager().GetNodes<SubscriptionRewardSharedModel>().Set(reward->Id(), reward);
}

}  // namespace

void InitSubscriptionCommandController::Execute() {
  const auto item = GetContent().Get<ShopItemsEntry>(command.shopItemId);
  // An unknown item is not refused: the command just ends with nothing changed.
  if (!item) return;
  ShopSharedHelper::PurchaseSubscription(*this, *item);
  RecordClaim(*this, item->Id, 0);
}

bool ClaimSubscriptionRewardCommandController::Validate(ExceptionArgs& exception) {
  const int32_t id = command.subscriptionId;
  if (!ShopSharedHelper::CanClaimSubscriptionReward(Manager(), id, TimeManager().CurrentTimestamp(),
                                                    command.isFreeTrial, command.trialDays)) {
    return Refuse(exception, "Subscription reward already claimed today");
  }
  return GetContent().Get<ShopItemsEntry>(id) ||
         Refuse(exception, Format("No shop item found with id {0}", id),
                ExcMap::CONTENT_MISSING_DATA);
}

void ClaimSubscriptionRewardCommandController::Execute() {
  const int32_t id = command.subscriptionId;
  auto subscription = Manager().GetNode<SubscriptionSharedModel>(id);
  // A claim without an entry passes the rule, so the entry is made here and stored below; from
  // then on the limit of one claim a day applies.
  if (!subscription) subscription = std::make_shared<SubscriptionSharedModel>(std::to_string(id));
  subscription->SetSubscriptionId(id);

  ShopSharedHelper::ClaimSubscriptionReward(*this, *subscription);
  Manager().GetNodes<SubscriptionSharedModel>().Set(subscription->Id(), subscription);
  // The size is taken before the new claim is added: with "7_0" and "7_1" stored it is 2, the next
  // free number.
  RecordClaim(*this, id, ShopSharedHelper::GetSubscriptionRewards(Manager(), id).size());
  Log::Info("[SUBSCRIPTION] Reward claimed: {0}", *subscription);
}

void ResetSubscriptionStatusCommandController::Execute() {
  Manager().GetNodes<SubscriptionSharedModel>().Remove(std::to_string(command.subscriptionId));
  Manager().GetNodes<SubscriptionRewardSharedModel>().Clear();
  for (const auto& [key, offer] : Manager().GetNodes<OfferSharedModel>()) {
    const auto row = offer->OffersEntry();
    // An offer whose row is gone is reported and skipped, so that the offers after it are still
    // reset.
    if (!row) {
      Exc::Report(ExcMap::CONTENT_MISSING_DATA, Format("No offer found with id {0}", row.Id()));
    } else if (row->ShopItem.Id() == command.subscriptionId) {
      offer->SetBought(false);
    }
  }
}

}  // namespace zavudu
