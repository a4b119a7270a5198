/*
 * Checks purchases, offers, timed discounts and subscriptions by running the shop's commands
 * against one small catalogue. The tests look at the balances, the records left in the model and
 * the titles reported when a command is refused. The order of commands matters: activating an
 * offer creates the item's record that a discount needs, and a subscription is purchased first and
 * initialised by a second command. Time is set by hand with SetNow wherever a result depends on
 * it.
 */
#include "foundation/time/time_utils.h"
#include "model/bonuses/bonus_shared_helper.h"
#include "model/shop/offer_commands.h"
#include "model/shop/shop_commands.h"
#include "model/shop/shop_shared_helper.h"
#include "model/shop/subscription_commands.h"
#include "support/rules/rules_test.h"

namespace zavudu::testing {
namespace {

using TimeUtils::SECONDS_IN_ONE_DAY;
using TimeUtils::SECONDS_IN_ONE_HOUR;

// The catalogue has a consumable pack with several options, a unique item sold through offer 20
// and a subscription sold through offer 30.
class ShopRules : public RulesTest {
 protected:
  static constexpr int32_t kPack = 1;
  static constexpr int32_t kUnique = 2;
  static constexpr int32_t kSubscription = 3;
  // A whole number of days, so it falls on midnight UTC. 20,000 * 86,400 = 1,728,000,000 still
  // fits int32_t, with room for the hours and days the tests add.
  static constexpr int32_t kMidnight = 20'000 * SECONDS_IN_ONE_DAY;

  ShopRules() {
    // Bonus 1 gives 100 bucks and bonus 2 gives 1, while bonus 3 refers to itself and cannot be
    // rolled. The pack costs 5 crystals at index 0 and at index 2; index 1 has no price row and is
    // free. The subscription pays bonus 1 on purchase and bonus 2 on a claim.
    LoadRules(R"(
      "shop_items": [{"id": 1, "consumable": 1}, {"id": 2}, {"id": 3, "subscription": 1}],
      "offers": [{"id": 20, "shop_item": 2}, {"id": 30, "shop_item": 3}],
      "money_batch": [{"id": 1}],
      "money_batch_element": [{"id": 1, "money_batch": 1, "money": 3, "amount": 5}],
      "shop_item_price": [{"id": 1, "shop_item": 1, "index": 0, "price": 1},
                          {"id": 2, "shop_item": 1, "index": 2, "price": 1}],
      "bonus": [{"id": 1}, {"id": 2}, {"id": 3}],
      "bonus_elements": [{"id": 1, "bonus": 1, "type": 1, "object": 2, "value": 100},
                         {"id": 2, "bonus": 2, "type": 1, "object": 2, "value": 1},
                         {"id": 3, "bonus": 3, "type": 3, "object": 3, "value": 1}],
      "shop_item_bonuses": [{"id": 1, "shop_item": 1, "bonus": 1},
                            {"id": 2, "shop_item": 1, "bonus": 3, "index": 2},
                            {"id": 3, "shop_item": 3, "bonus": 1},
                            {"id": 4, "shop_item": 3, "bonus": 2, "by_subscription": 1}],
      "conditional_objects": [{"id": 1}],
      "condition_types": [{"id": 1, "key_id": "never"}],
      "conditions": [{"id": 1, "conditional_object_id": 1, "condition_type": 1}],
      "shop_item_inapps": [{"id": 1, "shop_item": 2, "timer": 3600}, {"id": 2, "shop_item": 2, "timer": 7200},
                           {"id": 3, "shop_item": 2}, {"id": 4, "shop_item": 2, "timer": 9, "condition": 1}])");
  }

  // Empty until something has created a record for the item, which the tests use to show that a
  // command left no trace.
  auto Record(int32_t id) { return Model().GetNode<ShopItemSharedModel>(id); }
  auto Offer(int32_t id) { return Model().GetNode<OfferSharedModel>(id); }
  std::vector<std::string> Claims() {
    return Model().GetNodes<SubscriptionRewardSharedModel>().Keys();
  }
};

TEST_F(ShopRules, APurchasePaysForItsOptionAndGivesItsBonusOrTheShownItems) {
  EXPECT_EQ(Refusal(PurchaseShopItemCommand{.shopItemId = 9}), "No shop item found with id 9");
  EXPECT_EQ(Refusal(PurchaseShopItemCommand{.shopItemId = kPack}),
            "Not enough money to buy item 1: MoneyBatch");
  // A refused purchase must not leave a record behind.
  EXPECT_FALSE(Record(kPack));

  Give(kCrystals, 12);
  Run(PurchaseShopItemCommand{.shopItemId = kPack});
  // Hands over items rolled beforehand, so the player receives what was shown: 1 buck from bonus
  // 2, which brings 100 to 101.
  Run(PurchaseShopItemCommand{.shopItemId = kPack,
                              .bonusIndex = 1,
                              .customBonusesList = BonusSharedHelper::TryRoll(*permanent_, 2)});
  // The 7 crystals left would cover the price of 5, so it is the bonus that stops this purchase.
  // The balance checked next is still 7: nothing is charged when the roll fails.
  EXPECT_EQ(Refusal(PurchaseShopItemCommand{.shopItemId = kPack, .bonusIndex = 2}),
            "Bonus 3 contains itself | Unable to roll the bonus of shop item 1");
  EXPECT_EQ(Balance(kCrystals), 7);
  EXPECT_EQ(Balance(kBucks), 101);
  EXPECT_EQ(Record(kPack)->PurchaseCount(), 1);
  EXPECT_EQ(Record(kPack)->LastPurchaseTimestamp(), Now());
}

TEST_F(ShopRules, AUniqueItemIsBoughtOnceForEachRunOfItsOffer) {
  const PurchaseShopItemCommand purchase{.shopItemId = kUnique};
  const ActivateOfferCommand activate{.id = 20, .shopItemId = kUnique};
  EXPECT_EQ(Refusal(DeactivateOfferCommand{.offerId = 20}), "Offer 20 is not active");
  EXPECT_EQ(Refusal(SetOfferBoughtCommand{.offerId = 20}), "Offer model 20 not found");

  Run(activate);
  Run(purchase);
  Run(SetOfferBoughtCommand{.offerId = 20});
  Run(DeactivateOfferCommand{.offerId = 20});
  EXPECT_EQ(Record(kUnique)->PurchaseCount(), 2);
  EXPECT_EQ(Offer(20)->Status(), OfferStatus::Inactive);
  // With the offer inactive, the earlier purchase blocks another one.
  EXPECT_EQ(Refusal(purchase), "trying to purchase non-consumable shop item 2 multiple times");

  Run(activate);
  // Bought survives from the previous run, and activation does not clear it. The purchase below is
  // allowed because the offer is active again.
  EXPECT_TRUE(Offer(20)->Bought());
  EXPECT_TRUE(Run(purchase));
}

TEST_F(ShopRules, ADiscountStartsOnceAndOnlyWithARecord) {
  const auto discount = [&] {
    return ShopSharedHelper::TrySetOfferDiscount(Model(),
                                                 *permanent_->GetSharedObject<ITimeManager>(),
                                                 Commands(), *Store().Get<ShopItemsEntry>(kUnique));
  };
  // Without a record for the item there is nowhere to keep the end of the discount, so the helper
  // declines and the command is refused.
  EXPECT_FALSE(discount());
  EXPECT_EQ(Refusal(SetShopItemDicountTimerCommand{.shopItemId = kUnique}),
            "Shop item model 2 not found");

  SetNow(kMidnight);
  Run(ActivateOfferCommand{.id = 20, .shopItemId = kUnique});
  EXPECT_EQ(discount().Id(), 2);
  SetNow(kMidnight + 60);
  discount();
  // The second call, a minute later, does not push the end back. The length is the 3600 of the
  // first row; the shorter timer of 9 belongs to a row with a condition and is not picked.
  EXPECT_EQ(Record(kUnique)->DiscountEndTimestamp(), kMidnight + 3600);

  // Asked twice while a command's changes are announced, both starts wait their turn behind it;
  // the second changes nothing.
  const Subscription asked =
      Offer(20)->ActivationTimestampChangedEvent().Subscribe(this, [&](const auto&) {
        discount();
        SetNow(kMidnight + 120);
        discount();
      });
  Run(ActivateOfferCommand{.id = 20, .shopItemId = kUnique});
  // Activating again let a new discount start. Its end counts from kMidnight + 60, the time of the
  // first request, although the clock already stood at + 120 when the waiting commands ran.
  EXPECT_EQ(Record(kUnique)->DiscountEndTimestamp(), kMidnight + 60 + 3600);
}

TEST_F(ShopRules, ASubscriptionPaysOnceInEachUtcDay) {
  const ClaimSubscriptionRewardCommand claim{.subscriptionId = kSubscription};
  SetNow(kMidnight + 10 * SECONDS_IN_ONE_HOUR);
  Run(PurchaseShopItemCommand{.shopItemId = kSubscription});
  // The purchase pays the 100 bucks but writes no record; starting the subscription is left to
  // InitSubscriptionCommand.
  EXPECT_FALSE(Record(kSubscription));
  Run(InitSubscriptionCommand{.shopItemId = kSubscription});
  SetNow(kMidnight + 15 * SECONDS_IN_ONE_HOUR);
  // Initialising already recorded a claim for this day, so five hours later there is nothing to
  // collect.
  EXPECT_EQ(Refusal(claim), "Subscription reward already claimed today");
  EXPECT_EQ(Balance(kBucks), 100);

  // Five past midnight, only 14 hours and 5 minutes after the purchase: the calendar day counts,
  // not a span of 24 hours.
  SetNow(kMidnight + SECONDS_IN_ONE_DAY + 300);
  EXPECT_TRUE(Run(claim));
  EXPECT_EQ(Balance(kBucks), 101);
  EXPECT_EQ(Claims(), (std::vector<std::string>{"3_0", "3_1"}));

  // Two claims are recorded by now, so a last argument of 2 is used up while 3 leaves one more.
  const int32_t nextDay = Now() + SECONDS_IN_ONE_DAY;
  EXPECT_FALSE(
      ShopSharedHelper::CanClaimSubscriptionReward(Model(), kSubscription, nextDay, true, 2));
  EXPECT_TRUE(
      ShopSharedHelper::CanClaimSubscriptionReward(Model(), kSubscription, nextDay, true, 3));
}

TEST_F(ShopRules, ResettingASubscriptionSkipsAnOfferWhoseRowIsGone) {
  // The catalogue has no offer 99, yet activating it works and leaves a record. The reset meets
  // that record, reports it and still has to clear offer 30 and the claims.
  Run(ActivateOfferCommand{.id = 99, .shopItemId = kPack});
  Run(ActivateOfferCommand{.id = 30, .shopItemId = kSubscription});
  Run(SetOfferBoughtCommand{.offerId = 30});
  Run(InitSubscriptionCommand{.shopItemId = kSubscription});

  EXPECT_TRUE(Run(ResetSubscriptionStatusCommand{.subscriptionId = kSubscription}));
  EXPECT_EQ(TakeTitles(), "No offer found with id 99");
  EXPECT_FALSE(Offer(30)->Bought());
  EXPECT_TRUE(Claims().empty());
}

}  // namespace
}  // namespace zavudu::testing
