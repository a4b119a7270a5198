#include <vector>

#include "content/store/content.h"
#include "core/context/context.h"
#include "engine/input/input.h"
#include "engine/loop/time.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/input/hit_test.h"
#include "gameplay/aiming/player_aiming_controller.h"
#include "gameplay/contracts/contract_levels_provider.h"
#include "gameplay/levels/campaign_levels_provider.h"
#include "gameplay/levels/levels_provider.h"
#include "meta/contracts/ui_contracts_views.h"
#include "meta/menu/main_ui_model.h"
#include "meta/menu/ui_main_menu_hierarchy.h"
#include "shop/offers/zavudu_offers_manager.h"
#include "support/app/game_test.h"
#include "support/engine/touches.h"
#include "tables/economy/shop_item_tables.h"
#include "ui/battle/chapters/ui_chapters_map.h"
#include "ui/battle/hud/ui_restart_level.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/screen_views.h"
#include "ui/framework/ui_names.h"
#include "ui/framework/widgets/dialog_cover.h"
#include "ui/framework/windows/windows_manager.h"

namespace zavudu::testing {
namespace {

constexpr int32_t kCoinsForAd = 11;

/// The real game in a level, played with the phone's back key: Escape, as the desktop maps it.
class BackKeyTest : public GameTest {
 protected:
  bool OptionsShown() {
    const auto window =
        Root().TryFindServiceDebug<UIManager>()->TryGetElement(UiUiElement::GameOptionsWindow);
    return window && window->IsActive();
  }

  bool Aiming() { return Root().TryFindServiceDebug<PlayerAimingController>()->IsAiming(); }

  /// Plays into the second stage's second wave, the first fought with pistols, saying no to its
  /// trial, and lets it run a second.
  void PlayThePistolsStage() {
    StartAndPlay();
    PlayOnFrom(5);
    StepSeconds(1);
  }

  MainUiModel::Tab CurrentTab() {
    return Permanent()->GetSharedObject<MainUiModel>()->currentTab.Get();
  }
};

// In a battle the key pauses it with the options; again, it closes them and the battle goes on.
// In the scope it only leaves the scope.
TEST_F(BackKeyTest, TheBackKeyPausesTheBattleClosesTheOptionsAndLeavesTheScope) {
  StartAndPlay();
  StepSeconds(1);
  PressBack();
  ASSERT_TRUE(OptionsShown()) << "the battle pauses";
  EXPECT_EQ(engine::time::Scale(), 0);
  PressBack();
  EXPECT_FALSE(OptionsShown());
  EXPECT_EQ(engine::time::Scale(), 1);

  const auto aim = engine::FindComponent<UIAimButtonHierarchy>();
  ASSERT_TRUE(aim && aim->Button && engine::TouchPointOf(*aim->Button));
  engine::Input& input = engine::Get<engine::Input>();
  input.PressTouch(0, *engine::TouchPointOf(*aim->Button));
  ASSERT_TRUE(StepUntil([&] { return Aiming(); }, 120));
  PressBack();
  EXPECT_FALSE(Aiming());
  EXPECT_FALSE(OptionsShown()) << "one step back at a time";
  input.ReleaseTouch(0);
  Step(2);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// A stage fought with pistols pauses the same way: its sight shows out of the scope too.
TEST_F(BackKeyTest, TheBackKeyPausesAStageFoughtWithPistols) {
  ASSERT_NO_FATAL_FAILURE(PlayThePistolsStage());
  const auto aim = engine::FindComponent<UIAimButtonHierarchy>();
  ASSERT_TRUE(aim && aim->Button && engine::TouchPointOf(*aim->Button));
  engine::Input& input = engine::Get<engine::Input>();
  input.PressTouch(0, *engine::TouchPointOf(*aim->Button));
  ASSERT_TRUE(StepUntil([&] { return Aiming(); }, 120));
  PressBack();
  EXPECT_FALSE(Aiming()) << "the key leaves the sight";
  input.ReleaseTouch(0);
  Step(1);
  PressBack();
  EXPECT_TRUE(OptionsShown()) << "then it pauses the battle";
  PressBack();
  EXPECT_FALSE(OptionsShown());
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// A window over the battle closes, and only closes.
TEST_F(BackKeyTest, TheBackKeyClosesTheTopWindowOnly) {
  StartAndPlay();
  const Ref<ZavuduOffersManager> offers = Permanent()->GetSharedObject<ZavuduOffersManager>();
  offers->PresentNow(Permanent()->content->Get<ShopItemsEntry>(kCoinsForAd));
  StepSeconds(0.7);
  ASSERT_TRUE(offers->SelectedProduct());
  PressBack();
  EXPECT_FALSE(offers->SelectedProduct()) << "the card's window closed";
  EXPECT_FALSE(OptionsShown()) << "one step back at a time";

  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// The restart dialog stands over a battle that shows no tab bar, so that no tap meant for a tab
// can dismiss it, and the key closes it and only it.
TEST_F(BackKeyTest, TheRestartDialogHasNoTabBarBehindItAndTheKeyClosesIt) {
  StartAndPlay();
  StepSeconds(1);
  EXPECT_FALSE(TabButton(MainUiModel::Tab::Shop)) << "no tab bar in the battle";
  const auto shooting = engine::FindComponent<UIShootingHierarchy>();
  ASSERT_TRUE(shooting && shooting->restartButton);
  engine::testing::Tap(*shooting->restartButton);
  StepSeconds(0.5);
  const auto dialog = engine::FindComponent<UIRestartLevelWidnowHierarchy>();
  ASSERT_TRUE(dialog) << "the restart dialog shows";
  EXPECT_FALSE(TabButton(MainUiModel::Tab::Shop)) << "no finger reaches a tab bar behind it";
  PressBack();
  EXPECT_FALSE(engine::FindComponent<UIRestartLevelWidnowHierarchy>());
  EXPECT_FALSE(OptionsShown()) << "one step back at a time";
  EXPECT_EQ(engine::time::Scale(), 1);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

/// `BackKeyTest` in a landscape window, where a dialog's card is low beside the wave's panels.
class DialogOverAWaveTest : public BackKeyTest {
 protected:
  static constexpr engine::ScreenSize kWide{1000, 600};

  DialogOverAWaveTest() {
    options_.screen = kWide;
    engine_->SetScreen(kWide);
  }

  /// The wave's passing panels in sight, its hint and its stage banner.
  static std::vector<const UIGivesWayToDialogs*> PassingPanels() {
    std::vector<const UIGivesWayToDialogs*> shown;
    for (const UIGivesWayToDialogs* panel : engine::FindComponents<UIGivesWayToDialogs>())
      if (panel->Object().ActiveInHierarchy()) shown.push_back(panel);
    return shown;
  }
};

// A dialog over a wave that has not begun covers what is behind it: the wave's hint and its stage
// banner, which peeked out round the card and its title, give way while it asks, the restart
// dialog and the options alike, and show again once it has gone.
TEST_F(DialogOverAWaveTest, TheWavesHintAndBannerGiveWayToADialog) {
  StartAndPlay();
  StepSeconds(1);
  ASSERT_EQ(PassingPanels().size(), 2u) << "the hint and the stage banner before the first aim";
  const auto shooting = engine::FindComponent<UIShootingHierarchy>();
  ASSERT_TRUE(shooting && shooting->restartButton && shooting->settingsButton);
  for (const bool restart : {true, false}) {
    SCOPED_TRACE(restart ? "the restart dialog" : "the options");
    for (const UIGivesWayToDialogs* panel : PassingPanels())
      EXPECT_FALSE(panel->GivingWay()) << panel->Object().Path() << " before the dialog";
    engine::testing::Tap(restart ? *shooting->restartButton : *shooting->settingsButton);
    StepSeconds(0.5);
    ASSERT_TRUE(restart ? bool(engine::FindComponent<UIRestartLevelWidnowHierarchy>())
                        : OptionsShown());
    EXPECT_EQ(PassingPanels().size(), 2u) << "the wave's panels stay, under the dialog";
    for (const UIGivesWayToDialogs* panel : PassingPanels())
      EXPECT_TRUE(panel->GivingWay()) << panel->Object().Path() << " under the dialog";
    SaveShot(restart ? "dialog-restart-1000x600" : "dialog-options-1000x600");
    PressBack();
    StepSeconds(0.5);
  }
  EXPECT_EQ(PassingPanels().size(), 2u);
  for (const UIGivesWayToDialogs* panel : PassingPanels())
    EXPECT_FALSE(panel->GivingWay()) << panel->Object().Path() << " once the dialogs have gone";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// From each tab over a stage's chapters map and from the city, which is a level of its own, the
// key and the campaign's tab both go back to the map as it was, with nothing opened over it: one
// press, one step. Each way starts on a fresh game.
TEST_F(BackKeyTest, TheKeyAndTheCampaignTabLeaveATabOrTheCityForTheMap) {
  StartAndPlay();
  CampaignLevelsProvider::SetLevelsComplete(*Permanent(), 4);
  const auto mapShown = [] {
    const auto map = engine::FindComponent<UIChaptersMapHierarchy>();
    return map && map->Object().ActiveInHierarchy();
  };
  for (const bool byTab : {false, true}) {
    RelaunchGame();
    ASSERT_TRUE(StepUntil([&] { return mapShown() && TabButton(MainUiModel::Tab::Shop); }, 1200));
    // An offer may open as the stage starts: the key closes it first.
    for (int press = 0; press < 3 && !mapShown(); ++press) PressBack();
    for (const MainUiModel::Tab tab :
         {MainUiModel::Tab::Inventory, MainUiModel::Tab::Shop, MainUiModel::Tab::Contracts,
          MainUiModel::Tab::CityBuilder}) {
      const std::string way = std::string(byTab ? "the campaign tab" : "the key") + " from tab " +
                              std::to_string(static_cast<int>(tab));
      SCOPED_TRACE(way);
      TapTab(tab);
      ASSERT_EQ(CurrentTab(), tab);
      EXPECT_FALSE(mapShown()) << way << ": the tab stands in front of the map";
      if (tab == MainUiModel::Tab::CityBuilder) {
        ASSERT_TRUE(StepUntil([&] { return Playing(); }, 1200)) << "the city has loaded";
      }
      if (byTab) {
        TapTab(MainUiModel::Tab::Nothing);
      } else {
        PressBack();
      }
      // The city's way back loads the stage anew, on its map.
      ASSERT_TRUE(StepUntil([&] { return mapShown(); }, 1200)) << way << " lands on the map";
      StepSeconds(1);
      EXPECT_EQ(CurrentTab(), MainUiModel::Tab::Nothing) << way;
      EXPECT_TRUE(mapShown()) << way;
      EXPECT_NE(Root().TryFindServiceDebug<WindowsManager>()->CurrentWindow(), 0)
          << way << ": the map is the window in front";
      EXPECT_FALSE(OptionsShown()) << way << ": nothing opens by itself";
      EXPECT_EQ(engine::time::Scale(), 1) << way;
    }
  }
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// The town is a level of its own, and a tab opened from it (the armory, the shop) stands over it:
// the key steps back from the tab to the town, as the player came, and from the town on to the map.
TEST_F(BackKeyTest, TheKeyStepsBackFromATabOpenedInTheTownToTheTown) {
  ASSERT_NO_FATAL_FAILURE(EnterTheTown());
  const auto inTheTown = [&] {
    return Playing() && CurrentTab() == MainUiModel::Tab::CityBuilder &&
           Root().TryFindServiceDebug<LevelsProvider>()->LevelType() ==
               GameStateEnum::CityBuilder &&
           Root().TryFindServiceDebug<WindowsManager>()->CurrentWindow() == 0;
  };
  for (const MainUiModel::Tab tab : {MainUiModel::Tab::Inventory, MainUiModel::Tab::Shop}) {
    SCOPED_TRACE(static_cast<int>(tab));
    TapTab(tab);
    ASSERT_EQ(CurrentTab(), tab);
    ASSERT_NE(Root().TryFindServiceDebug<WindowsManager>()->CurrentWindow(), 0) << "its window";
    SaveShot("town-tab-" + std::to_string(static_cast<int>(tab)));
    PressBack();
    ASSERT_TRUE(StepUntil(inTheTown, 1200)) << "back in the town";
    StepSeconds(1);
    EXPECT_TRUE(inTheTown()) << "and it stays there";
    SaveShot("town-after-tab-" + std::to_string(static_cast<int>(tab)));
  }
  PressBack();
  const auto mapShown = [] {
    const auto map = engine::FindComponent<UIChaptersMapHierarchy>();
    return map && map->Object().ActiveInHierarchy();
  };
  EXPECT_TRUE(StepUntil(mapShown, 1200)) << "from the town, the key goes on to the map";
  EXPECT_EQ(CurrentTab(), MainUiModel::Tab::Nothing);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// A contract that needs an item the player lacks sends him to the armory on it: the key steps
// back from there to the contracts, and from the contracts to the map.
TEST_F(BackKeyTest, TheKeyStepsBackFromTheArmoryToTheContractThatSentThePlayerThere) {
  StartAndPlay();
  CampaignLevelsProvider::SetLevelsComplete(*Permanent(), 8);
  RelaunchGame();
  StepSeconds(3);
  PassTheScreensBefore();  // the offer that a relaunch brings
  const auto contracts = [this] { return Permanent()->GetSharedObject<ContractLevelsProvider>(); };
  ASSERT_TRUE(StepUntil([&] { return contracts()->Contracts().has_value(); }, 600));
  // Past the first day's contracts, which ask for nothing, to a day's that asks for an item.
  bool needed = false;
  for (int day = 0; day < 20 && !needed; ++day) {
    StepSeconds(1);
    ContractLevelsProvider::DebugGenerationContracts();
    for (const auto& [slot, contract] : *contracts()->Contracts())
      needed = needed || (!contract.isLevelRequired && contract.NeedItem());
  }
  ASSERT_TRUE(needed);
  TapTab(MainUiModel::Tab::Contracts);
  ASSERT_EQ(CurrentTab(), MainUiModel::Tab::Contracts);
  engine::Button* find = nullptr;
  for (UIContractsItemHierarchy* card : engine::FindComponents<UIContractsItemHierarchy>())
    if (card->findButton && card->findButton->Button &&
        engine::TouchPointOf(*card->findButton->Button))
      find = card->findButton->Button.Get();
  ASSERT_TRUE(find) << "the card's way to the item";
  engine::testing::Tap(*find);
  StepSeconds(0.5);
  ASSERT_EQ(CurrentTab(), MainUiModel::Tab::Inventory);
  PressBack();
  EXPECT_EQ(CurrentTab(), MainUiModel::Tab::Contracts) << "back to the contract";
  const auto list = engine::FindComponent<UIContractsHierarchy>();
  EXPECT_TRUE(list && list->Object().ActiveInHierarchy());
  PressBack();
  EXPECT_EQ(CurrentTab(), MainUiModel::Tab::Nothing) << "and on to the map";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// The key steps back to the tab that the player came from, however he came (here by the tab bar),
// one tab at a time, and on to the map: from the shop to the contracts, not to the map. A step back
// never leads forward again: back from the shop to the contracts, the next press goes to the map.
TEST_F(BackKeyTest, TheKeyStepsBackThroughTheTabsThePlayerCameByToTheMap) {
  StartAndPlay();
  CampaignLevelsProvider::SetLevelsComplete(*Permanent(), 8);
  RelaunchGame();
  StepSeconds(3);
  PassTheScreensBefore();  // the offer that a relaunch brings
  using Tab = MainUiModel::Tab;
  const std::vector<std::vector<Tab>> ways = {{Tab::Contracts, Tab::Shop, Tab::Inventory},
                                              {Tab::Contracts, Tab::Shop}};
  for (const std::vector<Tab>& way : ways) {
    SCOPED_TRACE(way.size());
    for (const Tab tab : way) {
      TapTab(tab);
      ASSERT_EQ(CurrentTab(), tab);
    }
    for (auto back = way.rbegin() + 1; back != way.rend(); ++back) {
      PressBack();
      EXPECT_EQ(CurrentTab(), *back) << "back to the tab before";
    }
    PressBack();
    EXPECT_EQ(CurrentTab(), Tab::Nothing) << "and from the first one to the map";
    StepSeconds(1);
    EXPECT_EQ(CurrentTab(), Tab::Nothing);
  }
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// A shot holds the pistols' sight up a moment, which no release ends. The key pressed then, with
// the finger back on the aim button, still leaves the sight once the hold is over, and the next
// press pauses the battle.
TEST_F(BackKeyTest, TheBackKeyLeavesThePistolsSightThatAShotHoldsUp) {
  ASSERT_NO_FATAL_FAILURE(PlayThePistolsStage());
  const auto aiming = Root().TryFindServiceDebug<PlayerAimingController>();
  const auto aim = engine::FindComponent<UIAimButtonHierarchy>();
  ASSERT_TRUE(aim && aim->Button && engine::TouchPointOf(*aim->Button));
  const engine::Vec2 point = *engine::TouchPointOf(*aim->Button);
  engine::Input& input = engine::Get<engine::Input>();
  input.PressTouch(0, point);
  ASSERT_TRUE(StepUntil([&] { return aiming->IsAiming(); }, 120));
  StepSeconds(0.5);
  input.ReleaseTouch(0);
  Step(3);
  input.PressTouch(0, point);
  Step(1);
  ASSERT_TRUE(aiming->IsAiming() && aiming->lockAimDuration > 0) << "the shot holds the sight up";
  PressBack();
  EXPECT_TRUE(StepUntil([&] { return !aiming->IsAiming(); }, 60))
      << "the key leaves the sight when the hold ends";
  EXPECT_FALSE(OptionsShown()) << "one step back at a time";
  input.ReleaseTouch(0);
  Step(1);
  PressBack();
  EXPECT_TRUE(OptionsShown()) << "then it pauses the battle";
  PressBack();
  EXPECT_FALSE(OptionsShown());
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// Pressed a moment after a shot, with the finger already off, the key finds the sight held up by
// the shot; the sight then goes by itself at the end of the hold, so the press pauses the battle.
TEST_F(BackKeyTest, TheBackKeyPausesWhenThePistolsSightGoesByItselfAfterAShot) {
  ASSERT_NO_FATAL_FAILURE(PlayThePistolsStage());
  const auto aiming = Root().TryFindServiceDebug<PlayerAimingController>();
  const auto aim = engine::FindComponent<UIAimButtonHierarchy>();
  ASSERT_TRUE(aim && aim->Button && engine::TouchPointOf(*aim->Button));
  engine::Input& input = engine::Get<engine::Input>();
  input.PressTouch(0, *engine::TouchPointOf(*aim->Button));
  ASSERT_TRUE(StepUntil([&] { return aiming->IsAiming(); }, 120));
  StepSeconds(0.5);
  input.ReleaseTouch(0);
  Step(2);
  ASSERT_TRUE(aiming->IsAiming() && aiming->lockAimDuration > 0) << "the shot holds the sight up";
  PressBack();
  ASSERT_TRUE(StepUntil([&] { return !aiming->IsAiming(); }, 60));
  EXPECT_TRUE(StepUntil([&] { return OptionsShown(); }, 60)) << "the press pauses the battle";
  PressBack();
  EXPECT_FALSE(OptionsShown());
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

}  // namespace
}  // namespace zavudu::testing
