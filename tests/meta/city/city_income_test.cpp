/*
 * Checks the idle income of a city and the commands that change it, on a small set of tables and a
 * clock the tests move by hand. Income is worked out on reading: the banked amount plus the time
 * since the last interaction at the current hourly rate, held at the cap. Units invested in a
 * building decide its level, and so the rate and the cap. Collecting, investing and changing city
 * therefore all settle the clock, and the tests check the amount on both sides of each.
 */
#include "core/context/context.h"
#include "meta/city/building_model.h"
#include "meta/city/city_builder_ui_aim_controller.h"
#include "meta/city/city_commands.h"
#include "meta/city/city_income_controller.h"
#include "meta/city/city_income_view_controller.h"
#include "model/schema/city_models.h"
#include "support/rules/rules_test.h"
#include "tables/levels/city_tables.h"

namespace zavudu::testing {
namespace {

constexpr int32_t kHour = 3600;

// City 1: income 10, cap 100. Building 0 has levels costing 2 and 4; level 1 adds 5 income and
// 20 cap, level 2 adds 7 and 30. Building 1 has one level of 3 that adds 1 and 1.
// City 2 has prices 3, 5 and 8 for one building.
class CityIncomeTest : public RulesTest {
 protected:
  CityIncomeTest() {
    LoadRules(R"(
      "city": [{"id": 1, "income": 10, "cap": 100, "sort": 1},
               {"id": 2, "income": 3, "cap": 1000, "sort": 2}],
      "building_price": [
        {"id": 1, "city": 1, "price_hummer": 2, "income": 5, "add_cap": 20},
        {"id": 2, "city": 1, "price_hummer": 4, "income": 7, "add_cap": 30, "max_level": 1},
        {"id": 3, "city": 1, "price_hummer": 3, "income": 1, "add_cap": 1, "max_level": 1},
        {"id": 4, "city": 2, "price_hummer": 3},
        {"id": 5, "city": 2, "price_hummer": 5},
        {"id": 6, "city": 2, "price_hummer": 8, "max_level": 1}],
      "zavudu_building_settings": [{"id": 1, "money_type": 3, "income_type": 2}])");
    // With a new player's interaction moment of 1, this leaves 999999 seconds, about 277 hours, of
    // income to collect.
    SetNow(1000000);
    CreateUser();
    income_ = permanent_->shared.Add<CityIncomeController>();
  }

  CitySharedModel& City() { return *Model().GetNode<CitySharedModel>(); }
  /// Banked `banked`, the last interaction `seconds` ago.
  void SetClock(int32_t banked, int32_t seconds) {
    Edit([&] {
      City().SetIncome(banked);
      City().SetInteractMoment(Now() - seconds);
    });
  }
  // The key is the building's place in its city, as text. The units are the new total, not an
  // increase, and the node is added when missing.
  void SetInvest(const std::string& key, int32_t units) {
    Edit([&] { Model().GetOrAddNode<CityProgressSharedModel>(key)->SetInvest(units); });
  }

  Ref<CityIncomeController> income_;
};

TEST_F(CityIncomeTest, ANewPlayerStartsInTheFirstCityWithAFullBag) {
  EXPECT_EQ(City().InteractMoment(), 1);
  EXPECT_EQ(City().FirstEntry(), 1);
  EXPECT_EQ(income_->GetCurrentIncomeCapped(), 100) << "capped, not overflowed";
  EXPECT_FLOAT_EQ(income_->GetProgressCurrentCap(), 1);
  // Each building counts with its last level alone: 100 + 30 + 1. Level 2's 30 takes the place of
  // level 1's 20 and is not added to it.
  EXPECT_EQ(income_->GetMaxCap(), 131);
}

TEST_F(CityIncomeTest, AccruesAtTheRateOfTheBuiltLevelsUpToTheCap) {
  // Two units pay for level 1 of building 0, so the rate is 10 + 5 and the cap 100 + 20.
  SetInvest("0", 2);
  EXPECT_EQ(income_->GetIncomeSpeedPerHour(), 15);
  EXPECT_EQ(income_->GetCurrentCap(), 120);
  SetClock(0, 2 * kHour);
  EXPECT_EQ(income_->GetCurrentIncomeCapped(), 30);
  // Ten hours at 15 would make 150, so the cap of 120 decides.
  SetClock(0, 10 * kHour);
  EXPECT_EQ(income_->GetCurrentIncomeCapped(), 120);
  SetInvest("1", 3);
  EXPECT_EQ(income_->GetIncomeSpeedPerHour(), 16);
}

TEST_F(CityIncomeTest, HalvesRoundToEvenAndAClockSetBackAccruesNothing) {
  SetClock(0, kHour / 2);
  EXPECT_EQ(income_->GetCurrentIncomeCapped(), 5) << "10 an hour";
  Edit([&] { Model().GetNode<CitySharedModel>()->SetCityIndex(1); });
  // The index alone was edited; after the update the controller works with city 2, at 3 an hour.
  // The clock still stands at half an hour, which makes 1.5.
  income_->Update();
  EXPECT_EQ(income_->GetCurrentIncomeCapped(), 2) << "1.5 goes to 2";
  SetClock(0, 5 * kHour / 6);
  EXPECT_EQ(income_->GetCurrentIncomeCapped(), 2) << "2.5 goes to 2";
  // Ten hours ahead would count as -30 at this rate; the elapsed part is taken as zero instead.
  SetClock(7, -10 * kHour);
  EXPECT_EQ(income_->GetCurrentIncomeCapped(), 7) << "only what was banked";
}

TEST_F(CityIncomeTest, AnEntryWithoutAGroupAddsNoIncomeOrCap) {
  // City 1 has buildings 0 and 1 only. The keys cover the first index past the end, one far past
  // it, text that is no number, and a negative number; 50 units would pay for every level if one
  // of them matched.
  for (const char* key : {"2", "7", "x", "-1"}) SetInvest(key, 50);
  EXPECT_EQ(income_->GetIncomeSpeedPerHour(), 10);
  EXPECT_EQ(income_->GetCurrentCap(), 100);
}

TEST_F(CityIncomeTest, CollectingPaysTheIncomeCurrencyOnce) {
  SetInvest("0", 2);
  // 4 banked and two hours at 15 make the 34 paid out.
  SetClock(4, 2 * kHour);
  ASSERT_TRUE(Run(CollectCityIncomeCommand{}));
  EXPECT_EQ(Balance(kBucks), 34);
  EXPECT_EQ(City().Income(), 0);
  EXPECT_EQ(City().InteractMoment(), Now());
  ASSERT_TRUE(Run(CollectCityIncomeCommand{}));
  EXPECT_EQ(Balance(kBucks), 34) << "nothing collectable";
  // A moment of 0 means the clock has not started. Five hours at 15 would be worth 75, but this
  // collect pays nothing and sets the moment to now.
  Edit([&] { City().SetInteractMoment(0); });
  SetNow(Now() + 5 * kHour);
  ASSERT_TRUE(Run(CollectCityIncomeCommand{}));
  EXPECT_EQ(Balance(kBucks), 34) << "a clock never started only starts";
  EXPECT_EQ(City().InteractMoment(), Now());
}

TEST_F(CityIncomeTest, WithoutABagOrAPileACollectPaysAndLeavesTheBagReady) {
  const Ref<Context> level = permanent_->CreateChild("Level");
  const Ref<CityIncomeViewController> bag = level->GetSharedObject<CityIncomeViewController>();
  EXPECT_FALSE(bag->Activator()) << "the scene has no bag";
  EXPECT_TRUE(bag->TryCollect());
  // A new player's income stands at the cap, so the collect pays exactly 100.
  EXPECT_EQ(Balance(kBucks), 100);
  EXPECT_TRUE(bag->activatorInteractive) << "no pay-out runs to give the flag back";
  EXPECT_FALSE(bag->TryCollect()) << "nothing left";
  level->Dispose();
}

TEST_F(CityIncomeTest, WithoutAWidgetTheScopeShowsNothing) {
  using State = CityBuilderUiAimController::WidgetState;
  const Ref<Context> level = permanent_->CreateChild("Level");
  const Ref<CityBuilderUiAimController> aim = level->GetSharedObject<CityBuilderUiAimController>();
  aim->SelectBuildMoneyWidget();
  aim->ApplyState(State::BuildEnough);
  EXPECT_EQ(aim->State(), State::BuildEnough) << "the state is kept, with nothing to draw it on";
  level->Dispose();
}

TEST_F(CityIncomeTest, InvestingBanksAtTheOldRateAndSpendsOneUnit) {
  EXPECT_EQ(Refusal(InvestInBuildingCommand{.BuildingId = "0"}),
            "Not enough money to buy item building: 1");
  Give(kCrystals, 2);
  // The first command banks this hour at 10. The second one completes level 1, and the hour after
  // it brings 15, so the last check sees 10 + 15.
  SetClock(0, kHour);
  ASSERT_TRUE(Run(InvestInBuildingCommand{.BuildingId = "0"}));
  ASSERT_TRUE(Run(InvestInBuildingCommand{.BuildingId = "0"}));
  EXPECT_EQ(Balance(kCrystals), 0);
  EXPECT_EQ(Model().GetNode<CityProgressSharedModel>("0")->Invest(), 2);
  EXPECT_EQ(City().Income(), 10);
  SetNow(Now() + kHour);
  EXPECT_EQ(income_->GetCurrentIncomeCapped(), 25) << "the new rate from the change on";
}

TEST_F(CityIncomeTest, GoingToTheNextCityClearsItsProgressAndTakesItsPrices) {
  // Six units finish building 0, which adds 7 an hour, but the hour banked on leaving counts
  // without it.
  SetInvest("0", 6);
  SetClock(0, kHour);
  ASSERT_TRUE(Run(GoToCityCommand{.cityIndex = 1}));
  EXPECT_EQ(City().Income(), 10) << "banked at the base rate of the city left";
  EXPECT_EQ(City().FirstEntry(), 1);
  EXPECT_TRUE(Model().GetNodes<CityProgressSharedModel>().Keys().empty());
  EXPECT_EQ(income_->Entry()->Id, 2);
  EXPECT_EQ(income_->GetMaxCap(), 1000);
  const auto [price, invested] = SharedCityUtils::GetCityProgress(*permanent_, *income_->Entry());
  // 3 + 5 + 8, the whole price list of city 2.
  EXPECT_EQ(price, 16);
  EXPECT_EQ(invested, 0);
}

TEST_F(CityIncomeTest, ABuildingsLevelAndProgressFollowItsUnits) {
  BuildingModel building;
  building.prices = {Store().Get<BuildingPriceEntry>(4), Store().Get<BuildingPriceEntry>(5),
                     Store().Get<BuildingPriceEntry>(6)};
  building.maxLevel = 3;
  // Units fill the levels in order, at 3, 5 and 8. Of 7 units, 3 complete level 1 and 4 are paid
  // towards the 5 of level 2. At 16 no level is left, so paid and price are both 0.
  const struct {
    int32_t units, level, paid, price;
    BuildingState state;
  } cases[] = {{0, 0, 0, 3, BuildingState::Empty},
               {2, 0, 2, 3, BuildingState::Empty},
               {3, 1, 0, 5, BuildingState::InProgress},
               {7, 1, 4, 5, BuildingState::InProgress},
               {16, 3, 0, 0, BuildingState::MaxLevel}};
  for (const auto& c : cases) {
    SetInvest("0", c.units);
    building.model = Model().GetNode<CityProgressSharedModel>("0");
    EXPECT_EQ(building.GetLevel(), c.level) << c.units;
    EXPECT_EQ(building.GetProgress(), std::make_pair(c.paid, c.price)) << c.units;
    EXPECT_EQ(building.GetState(), c.state) << c.units;
  }
  SetInvest("0", 6);
  EXPECT_FALSE(building.NextShotIsLevelUp());
  // The model still holds the node fetched in the loop and sees the new units through it.
  SetInvest("0", 7);
  EXPECT_TRUE(building.NextShotIsLevelUp()) << "the eighth unit completes level 2";
  // 16 in all less the 7 invested; without a node nothing counts as invested.
  EXPECT_EQ(building.GetTotalPriceLeft(building.model.get()), 9);
  EXPECT_EQ(building.GetTotalPriceLeft(nullptr), 16);
}

}  // namespace
}  // namespace zavudu::testing
