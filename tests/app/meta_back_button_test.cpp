#include <string>

#include "core/context/context.h"
#include "engine/files/files.h"
#include "engine/input/input.h"
#include "engine/loop/time.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/input/hit_test.h"
#include "gameplay/aiming/player_aiming_controller.h"
#include "gameplay/contracts/contract_data.h"
#include "gameplay/contracts/contract_levels_provider.h"
#include "gameplay/levels/campaign_levels_provider.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/scene/level_scene_controller.h"
#include "gameplay/shooting/shooting_controller.h"
#include "gameplay/stats/stat_model.h"
#include "meta/contracts/contract_take_rule.h"
#include "meta/menu/main_ui_model.h"
#include "meta/menu/ui_main_menu_hierarchy.h"
#include "model/schema/campaign_models.h"
#include "model/store/shared_model_manager.h"
#include "support/app/game_test.h"
#include "support/engine/touches.h"
#include "ui/battle/waves/ui_wave_countdown.h"
#include "ui/framework/screen_views.h"
#include "ui/framework/views.h"
#include "ui/framework/windows/windows_manager.h"

namespace zavudu::testing {
namespace {

using Tab = MainUiModel::Tab;

/// The real game with the contracts open, where the player leaves the contracts list by its back
/// button.
class MetaBackButtonTest : public GameTest {
 protected:
  /// Plays on until a level plays with the contracts open, and closes what a stage's start opens.
  void PlayWithContractsOpen() {
    StartAndPlay();
    CampaignLevelsProvider::SetLevelsComplete(*Permanent(), 5);
    RelaunchGame();
    ASSERT_TRUE(PlayUntil([&] { return Playing() && Contracts()->Contracts(); }));
    CloseWindows();
  }

  void CloseWindows() {
    const auto windows = Root().TryFindServiceDebug<WindowsManager>();
    for (int i = 0; i < 3 && windows->CurrentWindow() != 0; ++i) windows->CloseWindow();
    StepSeconds(0.5);
  }

  Ref<ContractLevelsProvider> Contracts() {
    return Permanent()->GetSharedObject<ContractLevelsProvider>();
  }
  int32_t LevelsComplete() {
    return Permanent()
        ->GetSharedObject<ISharedModelManager>()
        ->GetNode<ZavuduCampaignSharedModel>()
        ->TotalLevelsComplete();
  }
  Tab CurrentTab() { return Permanent()->GetSharedObject<MainUiModel>()->currentTab.Get(); }
  Ref<LevelSceneController> Scene() { return Root().TryFindServiceDebug<LevelSceneController>(); }

  /// Taps the tab bar's button of `tab` once a finger reaches it.
  void TapTab(Tab tab) {
    Ref<engine::Button> button;
    ASSERT_TRUE(StepUntil(
        [&] {
          for (UIMainMenuHierarchy* bar : engine::FindComponents<UIMainMenuHierarchy>())
            for (const auto& each : bar->buttons)
              if (each->tab == tab && each->button && engine::TouchPointOf(*each->button))
                button = each->button;
          return static_cast<bool>(button);
        },
        600));
    engine::testing::Tap(*button);
    StepSeconds(0.5);
  }

  /// The labelled back button that a finger reaches, if one shows.
  static UILabeledButton* ShownBackButton() {
    for (UILabeledButton* view : engine::FindComponents<UILabeledButton>())
      if (view->Object().Name() == "BackButtonAb2" && view->Button &&
          engine::TouchPointOf(*view->Button))
        return view;
    return nullptr;
  }

  /// Taps the contracts list's back button once it shows, with a shot named `shot` before.
  void TapBackButton(const char* shot = "back-button") {
    UILabeledButton* back = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (back = ShownBackButton()) != nullptr; }, 120))
        << "the contracts list shows its back button";
    EXPECT_EQ(back->Label->GetText(), "Back");
    SaveShot(shot);
    engine::testing::Tap(*back->Button);
    StepSeconds(0.5);
  }

  static UIWaveCountdownHierarchy* Countdown() {
    return engine::FindComponent<UIWaveCountdownHierarchy>();
  }
};

// After a contract level, the contracts list's back button brings the campaign back with the
// contracts list still open over it, and the campaign's wave waiting behind it until the player
// leaves the list, when it counts down.
TEST_F(MetaBackButtonTest, FromAContractLevelTheBackButtonReturnsToTheCampaignOnTheContracts) {
  PlayWithContractsOpen();
  int32_t slot = 0;
  for (const auto& [id, contract] : *Contracts()->Contracts())
    if (!slot && !contract.isLevelRequired && !contract.NeedItem()) slot = id;
  ASSERT_NE(slot, 0);
  const auto player = [this] { return Root().TryFindServiceDebug<MobsManager>()->Player(); };
  TakeContract(*player()->GetContext(), *Contracts()->FindContract(slot));
  ASSERT_TRUE(PlayUntil(
      [&] { return Playing() && Scene() && Scene()->levelArgs.type == GameStateEnum::Contract; }));
  CloseWindows();
  TapTab(Tab::Contracts);
  ASSERT_EQ(CurrentTab(), Tab::Contracts);
  TapBackButton();
  ASSERT_TRUE(StepUntil(
      [&] { return Scene() && Scene()->levelArgs.type == GameStateEnum::Campaign; }, 1200))
      << "the campaign level loads";
  StepSeconds(1);
  EXPECT_EQ(CurrentTab(), Tab::Contracts) << "on the tab of the contract left";
  EXPECT_FALSE(Playing()) << "its wave waits behind the tab";
  EXPECT_NE(Root().TryFindServiceDebug<WindowsManager>()->CurrentWindow(), 0);
  EXPECT_EQ(Countdown(), nullptr);
  // The list shows over the waiting wave: its back button is there for a finger.
  TapBackButton("contracts-over-waiting-wave");
  ASSERT_TRUE(StepUntil([&] { return Countdown() != nullptr; }, 60)) << "the wave counts down";
  EXPECT_EQ(CurrentTab(), Tab::Nothing);
  EXPECT_EQ(Countdown()->timer->GetText(), "3");
  EXPECT_FALSE(Playing()) << "the wave waits for the count";
  ASSERT_TRUE(PlayUntil([&] { return Playing(); }, 600)) << "and then starts";
  EXPECT_EQ(Scene()->levelArgs.type, GameStateEnum::Campaign);
  EXPECT_EQ(engine::time::Scale(), 1);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// During a campaign level the back button only closes the contracts list: the same level plays on
// and is not counted complete.
TEST_F(MetaBackButtonTest, DuringACampaignLevelTheBackButtonLeavesTheLevelInPlay) {
  PlayWithContractsOpen();
  const Ref<LevelSceneController> scene = Scene();
  ASSERT_EQ(scene->levelArgs.type, GameStateEnum::Campaign);
  const int32_t complete = LevelsComplete();
  TapTab(Tab::Contracts);
  ASSERT_EQ(CurrentTab(), Tab::Contracts);
  TapBackButton();
  StepSeconds(2);
  EXPECT_EQ(CurrentTab(), Tab::Nothing);
  EXPECT_TRUE(Playing());
  EXPECT_EQ(Scene(), scene) << "the same level plays on";
  EXPECT_EQ(LevelsComplete(), complete) << "nor counted complete";
  EXPECT_EQ(engine::time::Scale(), 1) << "it comes back as it was left, with no pause opened";
  EXPECT_FALSE(ShownBackButton()) << "the list has closed";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// Before a wave's fight, the armory's tab and then the campaign's bring the same battle back,
// playing: the hero is out of the fight meanwhile, no window is left over the battle, time runs,
// and the scope rises again under the finger.
TEST_F(MetaBackButtonTest, TheArmoryTabBeforeTheFightReturnsToTheBattleInPlay) {
  PlayWithContractsOpen();
  const Ref<LevelSceneController> scene = Scene();
  const auto aiming = Root().TryFindServiceDebug<PlayerAimingController>();
  const int32_t complete = LevelsComplete();
  const auto player = Root().TryFindServiceDebug<MobsManager>()->Player();
  const float health = player->Health()->Value();
  TapTab(Tab::Inventory);
  ASSERT_EQ(CurrentTab(), Tab::Inventory);
  EXPECT_NE(Root().TryFindServiceDebug<WindowsManager>()->CurrentWindow(), 0);
  StepSeconds(5);
  EXPECT_EQ(player->Health()->Value(), health) << "out of the fight while in the armory";
  TapTab(Tab::Nothing);
  StepSeconds(1);
  EXPECT_EQ(CurrentTab(), Tab::Nothing);
  EXPECT_TRUE(Playing());
  EXPECT_EQ(Scene(), scene) << "the same level plays on";
  EXPECT_EQ(LevelsComplete(), complete);
  EXPECT_EQ(Root().TryFindServiceDebug<WindowsManager>()->CurrentWindow(), 0);
  EXPECT_EQ(engine::time::Scale(), 1);
  const auto aim = engine::FindComponent<UIAimButtonHierarchy>();
  ASSERT_TRUE(aim && aim->Button);
  std::optional<engine::Vec2> point;
  ASSERT_TRUE(
      StepUntil([&] { return (point = engine::TouchPointOf(*aim->Button)).has_value(); }, 300))
      << "the aim button is there";
  engine::Get<engine::Input>().PressTouch(0, *point);
  EXPECT_TRUE(StepUntil([&] { return aiming->IsAiming() && aiming->Progress() >= 1; }, 120));
  engine::Get<engine::Input>().ReleaseTouch(0);
  StepSeconds(1);
  EXPECT_FALSE(aiming->IsAiming());
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

}  // namespace
}  // namespace zavudu::testing
