#include "engine/input/input.h"
#include "engine/loop/time.h"
#include "engine/scene/scenes.h"
#include "engine/ui/input/hit_test.h"
#include "gameplay/levels/campaign_levels_provider.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/states/game_state_manager.h"
#include "meta/inventory/ui_inventory_controller.h"
#include "meta/menu/main_ui_model.h"
#include "meta/menu/ui_main_menu_hierarchy.h"
#include "support/app/game_test.h"
#include "support/engine/touches.h"
#include "ui/battle/chapters/ui_chapters_map.h"
#include "ui/battle/failed/ui_marlo_level_failed.h"
#include "ui/battle/waves/ui_wave_countdown.h"
#include "ui/framework/consent/gdpr_controller.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/ui_names.h"
#include "ui/framework/windows/windows_manager.h"

// The phone's back key on the screens of a first hour that the battle's own tests leave: the
// consent, the chapters map and the defeat screen of a wave, played by touches and the key.

namespace zavudu::testing {
namespace {

using Tab = MainUiModel::Tab;

class BackKeyTourTest : public GameTest {
 protected:
  void PressBack() {
    engine::Input& input = engine::Get<engine::Input>();
    input.SetKey(engine::Key::Escape, true);
    Step();
    input.SetKey(engine::Key::Escape, false);
    StepSeconds(0.5);
  }

  /// The tab bar's button of `tab`, when a finger reaches it.
  static Ref<engine::Button> TabButton(Tab tab) {
    for (UIMainMenuHierarchy* bar : engine::FindComponents<UIMainMenuHierarchy>())
      for (const auto& each : bar->buttons)
        if (each->tab == tab && each->button && engine::TouchPointOf(*each->button))
          return each->button;
    return nullptr;
  }

  static bool Shown(const engine::Component* view) {
    return view && view->Object().ActiveInHierarchy();
  }

  static bool Countdown() { return engine::FindComponent<UIWaveCountdownHierarchy>() != nullptr; }

  bool OptionsShown() {
    const auto window =
        Root().TryFindServiceDebug<UIManager>()->TryGetElement(UiUiElement::GameOptionsWindow);
    return window && window->IsActive();
  }

  static UIChaptersMapHierarchy* Map() {
    UIChaptersMapHierarchy* map = engine::FindComponent<UIChaptersMapHierarchy>();
    return Shown(map) ? map : nullptr;
  }

  Ref<UIInventoryController> Armory() {
    const auto ui = Root().TryFindServiceDebug<UIManager>();
    return ui ? ui->TryGetElement<UIInventoryController>("INVENTORY") : nullptr;
  }

  /// Lets an enemy kill the player and waits until the wave's defeat screen can be left.
  void LoseTheWave() {
    const auto mobs = Root().TryFindServiceDebug<MobsManager>();
    ASSERT_TRUE(LetAnEnemyKillThePlayer());
    ASSERT_TRUE(StepUntil([&] { return mobs->Player()->IsDead(); }, 300));
    ASSERT_TRUE(StepUntil([&] {
      const auto failed = engine::FindComponent<UIMarloLevelFailedHierarchy>();
      if (!Shown(failed)) return false;
      for (const auto& button : {failed->fadedButton, failed->mainButton})
        if (button && engine::TouchPointOf(*button->Button)) return true;
      return false;
    }));
    StepSeconds(1);
  }
};

// The first screens have no step back: the key leaves the consent and the map where they are and
// starts nothing. The consent says why its Continue waits, and the map shows its tab bar from the
// first time.
TEST_F(BackKeyTourTest, TheKeyLeavesTheConsentAndTheFirstMapInPlace) {
  StartGame();
  const auto consent = [this] {
    const auto gdpr = Permanent() ? Permanent()->TryGetSharedObject<GDPRController>() : nullptr;
    return gdpr ? gdpr->Hierarchy() : nullptr;
  };
  ASSERT_TRUE(StepUntil([&] { return bool(consent()); }, 900));
  PressBack();
  ASSERT_TRUE(consent()) << "the consent waits for its answer";
  // Continue without the box says what it waits for.
  engine::testing::Tap(*consent()->acceptButton);
  Step(6);
  SaveShot("consent-refused");
  EXPECT_TRUE(consent()->refusedHint && consent()->refusedHint->Object().ActiveInHierarchy());
  ASSERT_TRUE(GiveConsent());
  ASSERT_TRUE(StepUntil(
      [&] {
        return Map() && Map()->playButton && engine::TouchPointOf(*Map()->playButton->Button);
      },
      1200));
  EXPECT_TRUE(TabButton(Tab::Inventory)) << "the map shows the tab bar";
  // A locked tab only says what opens it, over the map.
  engine::testing::Tap(*TabButton(Tab::CityBuilder));
  Step(20);
  SaveShot("map-locked-tab");
  EXPECT_EQ(Permanent()->GetSharedObject<MainUiModel>()->currentTab.Value(), Tab::Nothing);
  PressBack();
  StepSeconds(1);
  EXPECT_TRUE(Map()) << "the map stays";
  EXPECT_FALSE(Playing());
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// On a lost wave's screen the key leaves the stage, as its leave button does, for the chapter's
// map; that map has the tab bar, whose armory opens over it and gives it back on the key.
TEST_F(BackKeyTourTest, TheKeyLeavesALostStageForTheMapWhoseArmoryGivesItBack) {
  StartAndPlay();
  CampaignLevelsProvider::SetLevelsComplete(*Permanent(), 2);
  RelaunchGame();
  ASSERT_TRUE(PlayUntil([this] { return Playing(); }));
  // The stage opens with a weapon to try: the key declines it, as it closes any top window.
  const auto windows = Root().TryFindServiceDebug<WindowsManager>();
  for (int press = 0; press < 3 && windows->CurrentWindow() != 0; ++press) PressBack();
  ASSERT_EQ(windows->CurrentWindow(), 0);
  LoseTheWave();
  SaveShot("back-failed");
  PressBack();
  ASSERT_TRUE(StepUntil([&] { return Map() != nullptr; }, 1200)) << "the key left the stage";
  StepSeconds(1);
  SaveShot("back-map-after-loss");
  Ref<engine::Button> armory = TabButton(Tab::Inventory);
  ASSERT_TRUE(armory) << "the map after a loss shows the tab bar";
  engine::testing::Tap(*armory);
  ASSERT_TRUE(StepUntil([&] { return Armory() && Armory()->IsActive(); }, 600));
  SaveShot("back-armory-over-map");
  PressBack();
  ASSERT_TRUE(StepUntil([&] { return Map() != nullptr; }, 600)) << "the map comes back";
  EXPECT_FALSE(Armory()->IsActive());
  EXPECT_EQ(Permanent()->GetSharedObject<MainUiModel>()->currentTab.Value(), Tab::Nothing);
  EXPECT_FALSE(Playing()) << "no wave starts behind the map";
  ASSERT_TRUE(PlayUntil([this] { return Playing(); })) << "the map's play button still plays";
  StepSeconds(1);
  EXPECT_EQ(engine::time::Scale(), 1) << "the wave runs: leaving the armory asked for no pause";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// The key neither claims a won wave's rewards nor cuts the next wave's countdown short: the wave
// that follows starts paused with the options, and the key again lets it run.
TEST_F(BackKeyTourTest, TheKeyDuringTheCountdownStartsTheWavePaused) {
  StartAndPlay();
  const Ref<GameStateManager> states = Permanent()->GetSharedObject<GameStateManager>();
  states->SetEnd(EndScreenType::WinCampaign);
  states->SetProgress(LevelProgress::EndScreen);
  ASSERT_TRUE(StepUntil([&] { return ResultClaim() != nullptr; }, 600));
  StepSeconds(1);
  PressBack();
  ASSERT_TRUE(ResultClaim()) << "the rewards wait for their claim";
  EXPECT_FALSE(Countdown());
  engine::testing::Tap(*ResultClaim());
  ASSERT_TRUE(StepUntil([&] { return Countdown(); }, 1200));
  PressBack();
  EXPECT_TRUE(Countdown()) << "the countdown goes on";
  EXPECT_EQ(engine::time::Scale(), 1);
  ASSERT_TRUE(StepUntil([&] { return Playing() && !Countdown(); }, 1200));
  ASSERT_TRUE(StepUntil([&] { return OptionsShown(); }, 120)) << "the wave starts paused";
  EXPECT_EQ(engine::time::Scale(), 0);
  PressBack();
  EXPECT_FALSE(OptionsShown());
  EXPECT_EQ(engine::time::Scale(), 1);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

}  // namespace
}  // namespace zavudu::testing
