/*
 * Takes the plain back step and its A/B form from levels of different modes and checks the traces
 * they leave. The provider behind a level decides whether the step sees the campaign or another
 * mode. The step then closes the tab in that level's `MainUiModel` and, away from the campaign,
 * sends a `SetLevelEvent`, which the fixture notes down. The A/B form also reads the level's
 * `GameStatesUiBridge` and can leave a window id in the permanent player state.
 */
#include "gameplay/levels/campaign_levels_provider.h"
#include "gameplay/levels/test_levels_provider.h"
#include "gameplay/states/level_events.h"
#include "gameplay/states/register_states.h"
#include "meta/menu/game_states_ui_bridge.h"
#include "meta/menu/main_ui_model.h"
#include "meta/menu/player_ui_state.h"
#include "meta/menu/ui_back_buttons.h"
#include "support/rules/rules_test.h"

namespace zavudu::testing {
namespace {

using Tab = MainUiModel::Tab;

class BackButtonsTest : public RulesTest {
 protected:
  BackButtonsTest() {
    RegisterStates(Registry());
    LoadRules();
    CreateUser();
    // `levelArgs` is a static member, shared by all events of this type, so the handler copies the
    // type out at the moment of the event.
    permanent_->events.Subscribe<SetLevelEvent>(
        this, [this] { asked_.push_back(SetLevelEvent::levelArgs.type); });
  }

  /// A level of the kind that `Provider` serves, on the tab `tab`.
  template <class Provider>
  Ref<Context> Level(Tab tab) {
    const Ref<Context> level = CreateLevelContext();
    // Code that asks this level for a `LevelsProvider` gets `Provider`, which is how one and the
    // same step is shown the campaign or the test mode.
    level->shared.AddAlias<Provider, LevelsProvider>();
    level->GetSharedObject<MainUiModel>()->currentTab.Set(tab);
    return level;
  }
  Tab Current(Context& level) { return level.GetSharedObject<MainUiModel>()->currentTab.Value(); }

  // Filled in the order of asking and not cleared between two levels of one test.
  std::vector<GameStateEnum> asked_;
};

TEST_F(BackButtonsTest, ThePlainStepAsksForTheCampaignOnlyAwayFromIt) {
  const Ref<Context> campaign = Level<CampaignLevelsProvider>(Tab::Shop);
  UIBackButtonController::OnBackButton(*campaign);
  EXPECT_EQ(Current(*campaign), Tab::Nothing);
  EXPECT_TRUE(asked_.empty());
  campaign->Dispose();
  const Ref<Context> test = Level<TestLevelsProvider>(Tab::Inventory);
  UIBackButtonController::OnBackButton(*test);
  EXPECT_EQ(Current(*test), Tab::Nothing);
  EXPECT_THAT(asked_, ::testing::ElementsAre(GameStateEnum::Campaign));
}

// Away from the campaign the A/B step returns to it on the tab of the mode left; in the campaign
// it only closes the screen, so that the level in play is neither ended nor counted complete.
TEST_F(BackButtonsTest, TheAbStepReturnsFromAModeToItsTabAndLeavesTheCampaignInPlay) {
  const Ref<Context> campaign = Level<CampaignLevelsProvider>(Tab::Contracts);
  UIBackButtonAb2Controller::OnBackButton(*campaign);
  EXPECT_EQ(Current(*campaign), Tab::Nothing);
  EXPECT_TRUE(asked_.empty()) << "the campaign level goes on";
  campaign->Dispose();
  const Ref<Context> test = Level<TestLevelsProvider>(Tab::Shop);
  UIBackButtonAb2Controller::OnBackButton(*test);
  EXPECT_EQ(Current(*test), Tab::Nothing) << "a mode without a tab";
  EXPECT_THAT(asked_, ::testing::ElementsAre(GameStateEnum::Campaign));
  // `Find` answers in two ways that a caller must keep apart: a null pointer where the state has
  // no entry, and an entry whose `tab` is empty where the mode has none to return to.
  const auto bridge = test->GetSharedObject<GameStatesUiBridge>();
  EXPECT_EQ(bridge->Find(GameStateEnum::Contract)->tab, Tab::Contracts);
  EXPECT_EQ(bridge->Find(GameStateEnum::CityBuilder)->tab, std::nullopt)
      << "the city's tab would go straight back into the city";
  EXPECT_EQ(bridge->Find(GameStateEnum::Campaign), nullptr);
}

TEST_F(BackButtonsTest, TheAbStepLeavesTheModesWindowToOpenAfterTheLoadUnlessAPriorityHoldsIt) {
  const Ref<Context> test = Level<TestLevelsProvider>(Tab::Shop);
  auto& bridge = *test->GetSharedObject<GameStatesUiBridge>();
  // Taken from the permanent context and not from the level, so a window left here can outlast the
  // level that named it.
  const Ref<PlayerUiStatePermanentModel> state =
      permanent_->GetSharedObject<PlayerUiStatePermanentModel>();
  bridge.map[GameStateEnum::Test] = {.windowId = 7, .state = GameStateEnum::Test};
  UIBackButtonAb2Controller::OnBackButton(*test);
  EXPECT_EQ(state->pendingWindow, 7);
  // A second step before the load overwrites it with the newer window.
  bridge.map[GameStateEnum::Test].windowId = 9;
  UIBackButtonAb2Controller::OnBackButton(*test);
  EXPECT_EQ(state->pendingWindow, 9);
  // With a priority set, the step leaves the pending window alone: 4 is not taken and 9 stays.
  state->priority = 1;
  bridge.map[GameStateEnum::Test].windowId = 4;
  UIBackButtonAb2Controller::OnBackButton(*test);
  EXPECT_EQ(state->pendingWindow, 9);
}

}  // namespace
}  // namespace zavudu::testing
