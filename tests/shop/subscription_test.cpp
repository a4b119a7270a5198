/*
 * Runs a subscription through the shop's commands and the level's controller, with no window
 * involved. The fixture sets the clock and the content once. The tests then move the clock or
 * change what the store reports, load a level so that the controller meets the new state, and read
 * the balance, the ads switch and the offer's record.
 */
#include "foundation/time/time_utils.h"
#include "gameplay/heroes/marlo_ads_controller.h"
#include "model/shop/offer_commands.h"
#include "model/shop/shop_commands.h"
#include "model/shop/shop_shared_helper.h"
#include "shop/subscriptions/subscription_changed_event.h"
#include "shop/subscriptions/zavudu_subscription_controller.h"
#include "shop_test.h"

namespace zavudu::testing {
namespace {

using TimeUtils::SECONDS_IN_ONE_DAY;

// Has to match the shop item id in the content below.
constexpr int32_t kSubscription = 9;

/// The subscription grants 100 bucks once and a crystal a day, and offer 20 sells it.
constexpr std::string_view kSubscriptionShop = R"(
  "shop_items": [{"id": 9, "subscription": 1, "platforms": 3}],
  "offers": [{"id": 20, "shop_item": 9}],
  "bonus": [{"id": 1}, {"id": 2}],
  "bonus_elements": [{"id": 1, "bonus": 1, "type": 1, "object": 2, "value": 100},
                     {"id": 2, "bonus": 2, "type": 1, "object": 3, "value": 1}],
  "shop_item_bonuses": [{"id": 1, "shop_item": 9, "bonus": 1},
                        {"id": 2, "shop_item": 9, "bonus": 2, "by_subscription": 1}],
  "money_batch": [{"id": 1}, {"id": 2}],
  "money_batch_element": [{"id": 1, "money_batch": 2, "money": 3, "amount": 5}],
  "shop_item_price": [{"id": 1, "shop_item": 9, "index": 0, "price": 1},
                      {"id": 2, "shop_item": 9, "index": 1, "price": 2}])";

class Subscriptions : public ShopTest {
 protected:
  Subscriptions() {
    SetNow(20'000 * SECONDS_IN_ONE_DAY + 3600);
    StartShop(kSubscriptionShop);
    MarloPluginLoader().OnDeployLoaded(*permanent_);
  }

  /// Ends the last level and loads a new one.
  ZavuduSubscriptionController& LoadLevel() {
    // The old level is disposed of before the next is made, so two are not alive together. The
    // first call has none to end. The returned controller belongs to the new level, so it is not
    // to be used after another call.
    if (level_) level_->Dispose();
    level_ = CreateLevelContext();
    return *level_->GetSharedObject<ZavuduSubscriptionController>();
  }
  bool AdsOff() { return level_->GetSharedObject<IZavuduAdsController>()->SubscribedNoAds(); }
  bool CanClaim() {
    return ShopSharedHelper::CanClaimSubscriptionReward(Model(), kSubscription, Now());
  }

  Ref<Context> level_;
};

TEST_F(Subscriptions, ASubscriptionSwitchesAdsOffRewardsDailyAndIsResetWhenItEnds) {
  LoadLevel();
  EXPECT_FALSE(AdsOff());
  // The offer is activated first, so that buying item 9 has a record of offer 20 to mark as
  // bought.
  Run(ActivateOfferCommand{.id = 20, .shopItemId = kSubscription});

  Products().state.subscription =
      SubscriptionArgs{.purchaseDate = Now(), .expireDate = Now() + 30 * SECONDS_IN_ONE_DAY};
  Run(PurchaseShopItemCommand{.shopItemId = kSubscription});
  EXPECT_TRUE(AdsOff());
  EXPECT_TRUE(SubscriptionChangedGlobalEvent::isSubscribed);
  EXPECT_EQ(Balance(kBucks), 100);
  EXPECT_TRUE(OfferRecord(20)->Bought());
  // The purchase pays the bonus without by_subscription, 100 bucks. The daily one is not due until
  // the next day.
  EXPECT_FALSE(CanClaim());

  SetNow(Now() + SECONDS_IN_ONE_DAY);
  ZavuduSubscriptionController& controller = LoadLevel();
  EXPECT_TRUE(AdsOff());
  ASSERT_TRUE(CanClaim());
  controller.ClaimRewards();
  EXPECT_EQ(Balance(kCrystals), 1);
  // A second claim on the same day pays nothing and leaves a report instead.
  controller.ClaimRewards();
  EXPECT_EQ(TakeTitles(), "Subscription reward already claimed today");
  EXPECT_EQ(Balance(kCrystals), 1);

  // With no subscription in the store, the next load removes the record and also clears the
  // offer's Bought.
  Products().state.subscription.reset();
  LoadLevel();
  EXPECT_FALSE(AdsOff());
  EXPECT_FALSE(Model().GetNode<SubscriptionSharedModel>(kSubscription));
  EXPECT_FALSE(OfferRecord(20)->Bought());
  EXPECT_FALSE(SubscriptionChangedGlobalEvent::isSubscribed);
}

// Bought on day 0, a three-day trial pays on days 1 and 2, so 2 crystals. The third step puts the
// clock exactly on expireDate, where the claim is refused.
TEST_F(Subscriptions, AFreeTrialRewardsEachOfItsDaysButTheLast) {
  LoadLevel();
  Products().state.subscription = SubscriptionArgs{.purchaseDate = Now(),
                                                   .expireDate = Now() + 3 * SECONDS_IN_ONE_DAY,
                                                   .isFreeTrial = true,
                                                   .trialDuration = 3 * SECONDS_IN_ONE_DAY};
  Run(PurchaseShopItemCommand{.shopItemId = kSubscription});
  for (int day = 0; day < 2; ++day) {
    SetNow(Now() + SECONDS_IN_ONE_DAY);
    LoadLevel().ClaimRewards();
  }
  EXPECT_EQ(Balance(kCrystals), 2);
  EXPECT_EQ(TakeTitles(), "");
  SetNow(Now() + SECONDS_IN_ONE_DAY);
  LoadLevel().ClaimRewards();
  EXPECT_EQ(TakeTitles(), "Subscription reward already claimed today");
  EXPECT_EQ(Balance(kCrystals), 2);
}

TEST_F(Subscriptions, ARefusedPurchaseStartsNoSubscription) {
  LoadLevel();
  Products().state.subscription = SubscriptionArgs{.purchaseDate = Now()};
  // Price index 1 leads to money batch 2, which asks for 5 crystals, and the player has none. The
  // store does report a subscription, so it is the refusal that keeps the record from being made.
  EXPECT_EQ(Refusal(PurchaseShopItemCommand{.shopItemId = kSubscription, .bonusIndex = 1}),
            "Not enough money to buy item 9: MoneyBatch");
  EXPECT_FALSE(Model().GetNode<SubscriptionSharedModel>(kSubscription));
  EXPECT_FALSE(AdsOff());
}

}  // namespace
}  // namespace zavudu::testing
