/*
 * Checks the money rules on content written as JSON in the tests: how a batch is built and scaled,
 * how a price is held against the balances, which events a change raises, and how amounts are
 * shortened for display. LoadRules comes first in each rules test, since currencies and batches
 * are read from the loaded content. Give then moves a balance, and MoneyUtils reads it back
 * through Model().
 */
#include <limits>

#include "model/money/money_commands.h"
#include "model/money/money_manager.h"
#include "model/money/money_shared_helper.h"
#include "model/money/money_utils.h"
#include "support/rules/rules_test.h"

namespace zavudu::testing {
namespace {

using MoneyRules = RulesTest;
constexpr int32_t kMost = std::numeric_limits<int32_t>::max();

TEST_F(MoneyRules, ABatchKeepsPositiveAmountsOfKnownCurrenciesInOrder) {
  LoadRules(R"("money_batch": [{"id": 1}], "money_batch_element": [
    {"id": 1, "money_batch": 1, "money": 3, "amount": 10}, {"id": 2, "money_batch": 1, "money": 2, "amount": 3},
    {"id": 3, "money_batch": 1, "money": 3, "amount": 5}, {"id": 4, "money_batch": 1, "money": 2, "amount": 0},
    {"id": 5, "money_batch": 1, "money": 99, "amount": 5}])");
  // The two crystal rows add up, 10 + 5 = 15. The row with amount 0 and the row of currency 99 are
  // dropped without making the batch fail.
  MoneyBatch batch(Store().Get<MoneyBatchEntry>(1));
  EXPECT_EQ(batch.Values.Keys(), (std::vector<int32_t>{kCrystals, kBucks}));
  EXPECT_EQ(batch.LastValue.ToString(), "Crystals 15");
  EXPECT_EQ((batch * 3)[kCrystals].Value, 45);
  EXPECT_EQ((batch * kMost)[kCrystals].Value, kMost);
  EXPECT_TRUE((batch * -2).IsEmpty());

  // A negative factor for one currency is ignored, so the 3 bucks stay; 3 * 0.5 = 1.5 is then cut
  // to 1. Multiplying the whole batch by -2 empties it instead.
  batch.Multiply(kBucks, -1);
  batch.Multiply(kBucks, 0.5f);
  EXPECT_EQ(batch[kBucks].Value, 1);
  EXPECT_THROW(batch.LastValue.Add(batch[kBucks]), std::invalid_argument);
}

TEST_F(MoneyRules, APriceIsComparedCurrencyByCurrency) {
  LoadRules();
  EXPECT_TRUE(MoneyUtils::IsEnoughMoney(Model(), MoneyBatch()));
  // Before the first Give even a price of 0 bucks is not met, while an empty batch is.
  EXPECT_FALSE(MoneyUtils::IsEnoughMoney(Model(), kBucks, 0));
  Give(kBucks, 30);
  Give(kCrystals, 2);
  const MoneyBatch price({{kBucks, 50}, {kCrystals, 2}});
  EXPECT_FALSE(MoneyUtils::IsEnoughMoney(Model(), price));
  // Only the shortfall is listed: 50 - 30 = 20 bucks. Crystals are covered exactly, so they drop
  // out.
  EXPECT_EQ(MoneyUtils::GetMoneyRequired(Model(), price).Values.Values(),
            std::vector{MoneyValue(kBucks, 20)});
}

TEST_F(MoneyRules, ChangesAreAnnouncedAndMayGoNegativeButNeverWrap) {
  LoadRules();
  CreateUser();
  std::vector<int32_t> changes;
  std::vector<int32_t> balances;
  CreateLevelContext()->events.Subscribe<MoneyChangedGlobalEvent>(
      this, [&] { changes.push_back(MoneyChangedGlobalEvent::args.Value); });
  permanent_->GetSharedObject<MoneyManager>()->OnMoneyModelChanged.Subscribe(
      this, [&](const MoneyValueChangedArgs& args) { balances.push_back(args.newValue); });

  Give(kBucks, -6);
  EXPECT_TRUE(MoneyUtils::TryGetMoney(Model(), kBucks)->Virgin());
  Give(kBucks, kMost);
  // The balance stands at kMost - 6, so adding 10 stops at kMost, yet the change is announced as
  // the full 10. The zero below reports an error and raises neither event.
  Give(kBucks, 10);
  Give(kBucks, 0);
  EXPECT_EQ(TakeTitles(), "Money value can't be zero or negative: 2 0");
  EXPECT_FALSE(MoneyUtils::TryGetMoney(Model(), kBucks)->Virgin());
  EXPECT_EQ(changes, (std::vector{-6, kMost, 10}));
  EXPECT_EQ(balances, (std::vector{-6, kMost - 6, kMost}));
}

TEST_F(MoneyRules, ATicketIsSpentOnlyWhenThereIsOne) {
  LoadRules();
  EXPECT_EQ(Refusal(SpendTicketCommand{}), "Ads tickets not set in settings. Check cms");
  LoadRules(R"("common_ads_settings": [{"id": 1, "ads_tickets": 3}])");
  Give(kCrystals, 1);
  EXPECT_TRUE(Run(SpendTicketCommand{}));
  EXPECT_EQ(MoneyChangedGlobalEvent::args.PointType, "TICKET");
  EXPECT_EQ(Refusal(SpendTicketCommand{}), "Not enough tickets");
}

TEST(MoneyLabels, AreShortAndNeverRoundedUp) {
  // Digits past the first decimal are cut, so 1099 gives 1K and 999,999 stays below 1M. Negative
  // numbers are written out in full.
  const std::pair<int64_t, const char*> cases[] = {{999, "999"},      {1099, "1K"},
                                                   {1100, "1.1K"},    {999'999, "999.9K"},
                                                   {1'000'000, "1M"}, {123'456'789, "123.4M"},
                                                   {-1500, "-1,500"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(MoneyUtils::FormatNumber(number), text);
}

}  // namespace
}  // namespace zavudu::testing
