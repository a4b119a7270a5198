/*
 * Checks how player energy is spent, restored over time and reported, first on small rules with a
 * set clock and then in the whole game. The state is two values in the shared model: the energy
 * balance and the moment from which the current interval counts. Starting a level creates the
 * controller, which pays out the intervals that have passed and moves the moment on by whole
 * intervals. Below the maximum the clock keeps running; above it nothing is restored.
 */
#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/input/hit_test.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "meta/energy/energy_commands.h"
#include "meta/energy/player_energy_controller.h"
#include "meta/energy/register_energy.h"
#include "meta/money/money_tooltip_provider.h"
#include "model/commands/shared_commands_manager.h"
#include "model/money/money_commands.h"
#include "model/money/money_shared_helper.h"
#include "model/schema/money_models.h"
#include "model/shop/shop_commands.h"
#include "support/app/game_test.h"
#include "support/engine/touches.h"
#include "support/rules/rules_test.h"
#include "tables/economy/shop_item_tables.h"
#include "ui/battle/failed/ui_marlo_level_failed.h"
#include "ui/framework/system/message_broadcaster.h"
#include "ui/framework/views.h"

namespace zavudu::testing {
namespace {

constexpr int32_t kEnergy = 3;      // the crystals of the rules fixture
// 3600 / 7 is 514.29, rounded to whole seconds.
constexpr int32_t kInterval = 514;  // 7 an hour

class PlayerEnergyTest : public RulesTest {
 protected:
  PlayerEnergyTest() {
    RegisterEnergy(Registry());
    LoadRules(R"(
      "lang_texts": {"Player_Energy_Tooltip": "Next in %status1%, full in %status2%"},
      "player_energy_settings": [{"id": 1, "energy_max": 10, "energy_restore_speed": 7,
                                  "money": 3}])");
    SetNow(100000);
    CreateUser();
  }

  /// Energy `missing` below the maximum, the clock started `seconds` ago.
  void SetState(int32_t missing, int32_t seconds) {
    // Both values change in one edit, so the balance and its clock always fit together. For
    // example, 7 missing leaves a balance of 3.
    Edit([&] {
      MoneySharedHelper::GetOrAddMoneyModel(Model(), kEnergy)->SetValue(10 - missing);
      Model().GetNode<PlayerEnergySharedModel>()->SetInteractMoment(Now() - seconds);
    });
  }
  int32_t Moment() { return Model().GetNode<PlayerEnergySharedModel>()->InteractMoment(); }
  // Disposes the level before creating the next, so each call gets a new controller that catches
  // up on the time passed, as after a restart.
  Ref<PlayerEnergyController> StartLevel() {
    if (level_) level_->Dispose();
    level_ = CreateLevelContext();
    return level_->GetSharedObject<PlayerEnergyController>();
  }

  Ref<Context> level_;
};

TEST_F(PlayerEnergyTest, IntervalsRoundHalvesToEven) {
  EXPECT_EQ(EnergyInterval(6), 600);
  EXPECT_EQ(EnergyInterval(7), 514);
  // 3600 / 0.7 is 5142.86, so a speed below one an hour gives an interval longer than an hour.
  EXPECT_EQ(EnergyInterval(0.7f), 5143);
}

TEST_F(PlayerEnergyTest, ANewUserStartsFullAndTheClockRuns) {
  EXPECT_EQ(Balance(kEnergy), 10);
  EXPECT_EQ(Moment(), 100000);
}

TEST_F(PlayerEnergyTest, TimeSpentClosedRestoresWholeIntervalsAndCarriesTheRest) {
  // 514 * 7 / 2 is 1799 seconds, or three and a half intervals. Three are paid, 3 + 3 = 6, and the
  // moment moves on by 1542, which leaves 257 seconds counted towards the next unit.
  SetState(7, kInterval * 7 / 2);
  const int32_t before = Moment();
  StartLevel();
  EXPECT_EQ(Balance(kEnergy), 6) << "3 of the 7 missing";
  EXPECT_EQ(Moment(), before + 3 * kInterval) << "the half interval carries over";

  // One unit is missing but ten intervals have passed. The moment moves by all ten; if it moved by
  // one, the other nine would be paid out again after the next spend.
  SetState(1, kInterval * 10);
  const int32_t start = Moment();
  StartLevel();
  EXPECT_EQ(Balance(kEnergy), 10);
  EXPECT_EQ(Moment(), start + 10 * kInterval) << "intervals cut off by the maximum still pass";
}

TEST_F(PlayerEnergyTest, SpendingFromFullRestartsTheClockAndKeepsTheSurplus) {
  const Ref<PlayerEnergyController> energy = StartLevel();
  // The moment is still 100000 here. Unless the spend from full restarted the clock, the long time
  // at the maximum would count towards restoring.
  SetNow(200000);
  EXPECT_TRUE(energy->TryPlay());
  EXPECT_EQ(Balance(kEnergy), 9);
  EXPECT_EQ(Moment(), 200000);
  EXPECT_EQ(energy->TimeLeftNext(), kInterval);

  std::vector<std::string> shown;
  root_->GetSharedObject<MessageBroadcaster>()->MessageAdded.Subscribe(
      this, [&](const MessageEventArguments& message) { shown.push_back(message.Message); });
  // 9 + 6 = 15, five above the maximum, and the spend below takes it to 14.
  Give(kEnergy, 6);
  Step();
  EXPECT_TRUE(shown.empty()) << "not before the header has floated the change";
  StepSeconds(1.1);
  EXPECT_EQ(shown.size(), 1u) << "the player is told that energy went over the top";
  EXPECT_TRUE(energy->TryPlay());
  Step();
  EXPECT_EQ(shown.size(), 1u) << "a spend above the top tells nothing";
  EXPECT_EQ(Balance(kEnergy), 14) << "bought energy above the maximum is not lost";
  EXPECT_EQ(Moment(), 200000) << "the clock does not restart above the maximum";
  // A whole interval has passed since the moment, enough to pay a unit if the balance were below
  // 10.
  SetNow(200000 + kInterval);
  Step(2);
  EXPECT_EQ(Balance(kEnergy), 14) << "nothing is restored above the maximum";
}

TEST_F(PlayerEnergyTest, WithoutEnergyNothingIsSpentAndThePlayerIsTold) {
  // No time on the clock, so starting the level restores nothing and the balance stays 0.
  SetState(10, 0);
  const Ref<PlayerEnergyController> energy = StartLevel();
  std::vector<std::string> shown;
  root_->GetSharedObject<MessageBroadcaster>()->MessageAdded.Subscribe(
      this, [&](const MessageEventArguments& message) { shown.push_back(message.Message); });
  EXPECT_FALSE(energy->CanPlay());
  EXPECT_FALSE(energy->TryPlay());
  Step();
  EXPECT_EQ(Balance(kEnergy), 0);
  // Two refusals but one message: asking and then trying doesn't tell the player twice.
  EXPECT_THAT(shown, ::testing::ElementsAre("#out of energy!"));
}

TEST_F(PlayerEnergyTest, TheHeadersTooltipTellsWhenTheNextUnitAndTheFullStockCome) {
  const Ref<PlayerEnergyController> energy = StartLevel();
  const Ref<MoneyToolTipProvider> tooltips = level_->GetSharedObject<MoneyToolTipProvider>();
  EXPECT_EQ(tooltips->GetToolTip(kEnergy), std::nullopt) << "nothing to tell at the maximum";
  // 414 of 514 seconds have passed, so the next unit is 100 seconds away (1m 40s). The second
  // takes a full interval more, 614 seconds in all (10m 14s).
  SetState(2, kInterval - 100);
  EXPECT_EQ(tooltips->GetToolTip(kEnergy), "Next in 1m 40s, full in 10m 14s");
  EXPECT_EQ(tooltips->GetToolTip(1), std::nullopt) << "coins have no tooltip";
  // A later registration for the currency replaces the energy's.
  tooltips->SetProvider(kEnergy, {&*energy, [] { return std::optional<std::string>(""); }});
  EXPECT_EQ(tooltips->GetToolTip(kEnergy), std::nullopt) << "an empty text is no tooltip";
}

TEST_F(PlayerEnergyTest, WithoutAShopItemOnItsMoneyEnergyHasNoProduct) {
  RowRef<ShopItemsEntry> product;
  EXPECT_FALSE(StartLevel()->TryGetEnergyProduct(product)) << "the crystals link no shop item";
  EXPECT_FALSE(product);
}

TEST_F(PlayerEnergyTest, RestoringAFullStockFailsAndChangesNothing) {
  // Run directly, past the controller, so the command itself has to refuse a gain at the maximum.
  // The refusal also leaves an error report.
  UpdateEnergyCommand command;
  command.gain = true;
  EXPECT_FALSE(Run(command));
  EXPECT_THAT(TakeReportKeys(), ::testing::Contains("SHARED_OBJECT_ERROR"));
  EXPECT_EQ(Balance(kEnergy), 10);
}

/// The real game with its own energy rule: 10 at most, 6 back an hour.
class PlayerEnergyGameTest : public GameTest {
 protected:
  Ref<PlayerEnergyController> Energy() {
    return Root().TryFindServiceDebug<PlayerEnergyController>();
  }
};

TEST_F(PlayerEnergyGameTest, EnergySpentComesBackForTheWholeIntervalsTheGameWasClosed) {
  StartGame();
  ASSERT_TRUE(GiveConsent());
  ASSERT_TRUE(PlayUntil([this] { return Playing(); }));
  // Read from the controller and then pinned to 10, because the sums below are made for that
  // maximum.
  const int32_t full = Energy()->GetEnergyMax();
  ASSERT_EQ(full, 10);
  while (Energy()->GetEnergyAmount() > full - 4) ASSERT_TRUE(Energy()->TryPlay());
  Step(2);

  // Closed for three and a half intervals, as far as the calendar goes.
  const int32_t interval = EnergyInterval(6);
  // The clock takes milliseconds: 600 * 3500 is 2,100,000, or 2100 seconds, which is 3.5
  // intervals. It is moved before the relaunch, so the new start finds the time already passed.
  clock_.SetUtcMilliseconds(clock_.UtcMilliseconds() + interval * 3500);
  RelaunchGame();
  ASSERT_TRUE(PlayUntil([this] { return Playing() && Energy(); }));
  // The loop above stopped at 6, and three whole intervals bring it to 9. The half interval pays
  // nothing.
  EXPECT_EQ(Energy()->GetEnergyAmount(), full - 1) << "3 of the 4 spent";
  // About 300 seconds remain. The margin of 60 allows for the time the game itself runs around the
  // relaunch.
  EXPECT_NEAR(Energy()->TimeLeftNext(), interval / 2, 60) << "the half interval carries over";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// The shop's refill, bought below the maximum, lifts the stock above it; the next start from the
// chapters map spends one unit of that, not the bought surplus.
TEST_F(PlayerEnergyGameTest, ARefillBoughtBelowTheMaximumIsSpentOneStartAtATime) {
  constexpr int32_t kRefill = 13;  // the shop's energy refill: 5 units for coins
  StartAndPlay();
  ASSERT_EQ(Energy()->GetEnergyAmount(), 9) << "the first start spent one";
  const auto commands = Permanent()->GetSharedObject<ISharedCommandsManager>();
  commands->Add(AddMoneyCommand{.Id = 2, .Value = 1000});
  ASSERT_TRUE(commands->Add(PurchaseShopItemCommand{.shopItemId = kRefill})->Accepted());
  Step(2);
  // 9 + 5 = 14: the purchase isn't cut off at 10.
  ASSERT_EQ(Energy()->GetEnergyAmount(), 14);

  RowRef<ShopItemsEntry> product;
  ASSERT_TRUE(Energy()->TryGetEnergyProduct(product));
  EXPECT_EQ(product.Id(), kRefill) << "energy is bought where its money row points";

  // The wave lost and given up, the map's play button starts the stage again.
  ASSERT_TRUE(LetAnEnemyKillThePlayer());
  UIMarloLevelFailedHierarchy* failed = nullptr;
  // The screen may exist before its button can be touched, so the wait goes on until the button
  // has a touch point. The checks run in this order because each needs the one before.
  ASSERT_TRUE(StepUntil([&] {
    failed = engine::FindComponent<UIMarloLevelFailedHierarchy>();
    return failed && failed->fadedButton && engine::TouchPointOf(*failed->fadedButton->Button);
  }));
  engine::testing::Tap(*failed->fadedButton->Button);
  ASSERT_TRUE(PlayUntil([this] { return Playing() && Energy(); }));
  // 14 - 1 = 13. Had the surplus been cut to the maximum before the spend, this would be 9.
  EXPECT_EQ(Energy()->GetEnergyAmount(), 13);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

}  // namespace
}  // namespace zavudu::testing
