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
#include "gameplay/contracts/contract_levels_provider.h"
#include "gameplay/levels/campaign_levels_provider.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/scene/level_scene_controller.h"
#include "gameplay/shooting/shooting_controller.h"
#include "meta/contracts/contract_take_rule.h"
#include "meta/contracts/ui_contracts_views.h"
#include "meta/menu/main_ui_model.h"
#include "meta/menu/ui_main_menu_hierarchy.h"
#include "model/schema/campaign_models.h"
#include "model/store/shared_model_manager.h"
#include "support/app/game_test.h"
#include "support/engine/touches.h"
#include "ui/battle/chapters/ui_chapters_map.h"
#include "ui/battle/waves/ui_wave_countdown.h"
#include "ui/framework/screen_views.h"
#include "ui/framework/views.h"
#include "ui/framework/windows/windows_manager.h"

namespace zavudu::testing {
namespace {

using Tab = MainUiModel::Tab;

/// The real game with the contracts open, reached from the chapters map at a stage's start, where
/// the player leaves the contracts list by its back button.
class MetaBackButtonTest : public GameTest {
 protected:
  /// Plays on into the second stage, whose first wave waits behind the chapters map with its tab
  /// bar up.
  void ReachTheSecondStagesMap() {
    StartAndPlay();
    CampaignLevelsProvider::SetLevelsComplete(*Permanent(), 4);
    RelaunchGame();
    ASSERT_TRUE(StepUntil([&] { return MapShown() && TabButton(Tab::Contracts); }, 1200));
  }

  static bool MapShown() {
    const auto map = engine::FindComponent<UIChaptersMapHierarchy>();
    return map && map->Object().ActiveInHierarchy();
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

  /// Plays the contract taken to its end, winning each of its waves by the console's kill and
  /// claiming its result, until the campaign is back.
  void FinishTheContract() {
    const auto inCampaign = [&] {
      return Scene() && Scene()->levelArgs.type == GameStateEnum::Campaign;
    };
    for (int wave = 0; wave < 6; ++wave) {
      ASSERT_TRUE(StepUntil(
          [&] {
            PassTheScreensBefore();
            return (wave > 0 && inCampaign()) ||
                   (Playing() && Scene()->levelArgs.type == GameStateEnum::Contract);
          },
          1800));
      if (inCampaign()) break;
      engine::Control* claim = KillUntilTheClaim();
      ASSERT_TRUE(claim) << "the contract's wave " << wave + 1 << " is won";
      engine::testing::Tap(*claim);
    }
    ASSERT_TRUE(inCampaign()) << "the finished contract returns to the campaign";
  }

  /// Taps the take button of the first contract card that a finger reaches.
  void TapTakeButton() {
    for (auto* card : engine::FindComponents<UIContractsItemHierarchy>()) {
      const Ref<UILabeledButton>& take = card->takeButton;
      if (!take->Object().ActiveInHierarchy() || !engine::TouchPointOf(*take->Button)) continue;
      engine::testing::Tap(*take->Button);
      return;
    }
    FAIL() << "no contract to take";
  }

  /// The labelled back button that a finger reaches, if one shows.
  static UILabeledButton* ShownBackButton() {
    for (UILabeledButton* view : engine::FindComponents<UILabeledButton>())
      if (view->Object().Name() == "BackButtonAb2" && view->Button &&
          engine::TouchPointOf(*view->Button))
        return view;
    return nullptr;
  }

  static UIWaveCountdownHierarchy* Countdown() {
    return engine::FindComponent<UIWaveCountdownHierarchy>();
  }

  /// Taps the back button of the screen shown once it shows, with a shot named `shot` before.
  void TapBackButton(const char* shot = "back-button") {
    UILabeledButton* back = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (back = ShownBackButton()) != nullptr; }, 120))
        << "the screen shows its back button";
    EXPECT_EQ(back->Label->GetText(), "Back");
    SaveShot(shot);
    engine::testing::Tap(*back->Button);
    StepSeconds(0.5);
  }
};

// A contract taken from the chapters map at a stage's start and played to its end returns the
// player to the contracts list, with nothing over it; the list's back button then gives the
// stage's map back.
TEST_F(MetaBackButtonTest, AContractTakenFromAStagesMapEndsOnTheContractsListWithNothingOverIt) {
  ReachTheSecondStagesMap();
  TapTab(Tab::Contracts);
  ASSERT_EQ(CurrentTab(), Tab::Contracts);
  TapTakeButton();
  FinishTheContract();
  StepSeconds(1.5);
  SaveShot("contract-finished-at-a-stages-start");
  EXPECT_EQ(CurrentTab(), Tab::Contracts);
  EXPECT_FALSE(MapShown()) << "no map over the contracts list";
  EXPECT_FALSE(Playing()) << "the stage's first wave waits";
  TapBackButton("contracts-over-a-stages-start");
  EXPECT_TRUE(StepUntil([&] { return MapShown(); }, 120)) << "the back button gives the map back";
  EXPECT_EQ(CurrentTab(), Tab::Nothing);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// A contract finished while the campaign stands in the middle of a stage returns to the contracts
// list, with the campaign's wave waiting behind it. The list's back button leaves it for the
// stage's map, where the wave waits for Play, which counts it down.
TEST_F(MetaBackButtonTest, AContractFinishedInTheMiddleOfAStageLeavesItsWaveWaitingBehindTheList) {
  StartAndPlay();
  CampaignLevelsProvider::SetLevelsComplete(*Permanent(), 5);
  RelaunchGame();
  ASSERT_TRUE(PlayUntil([&] { return Playing() && Contracts()->Contracts(); }));
  int32_t slot = 0;
  for (const auto& [id, contract] : *Contracts()->Contracts())
    if (!slot && !contract.isLevelRequired && !contract.NeedItem()) slot = id;
  ASSERT_NE(slot, 0);
  TakeContract(*Root().TryFindServiceDebug<MobsManager>()->Player()->GetContext(),
               *Contracts()->FindContract(slot));
  FinishTheContract();
  StepSeconds(1.5);
  EXPECT_EQ(CurrentTab(), Tab::Contracts) << "on the tab of the contract left";
  EXPECT_FALSE(Playing()) << "its wave waits behind the tab";
  EXPECT_EQ(Countdown(), nullptr);
  TapBackButton("contracts-over-waiting-wave");
  ASSERT_TRUE(StepUntil([&] { return MapShown(); }, 120)) << "the back button gives the map";
  StepSeconds(3);
  EXPECT_EQ(CurrentTab(), Tab::Nothing);
  EXPECT_EQ(Countdown(), nullptr) << "the wave waits for Play";
  EXPECT_FALSE(Playing());
  const auto map = engine::FindComponent<UIChaptersMapHierarchy>();
  ASSERT_TRUE(map->playButton && engine::TouchPointOf(*map->playButton->Button));
  engine::testing::Tap(*map->playButton->Button);
  ASSERT_TRUE(StepUntil([&] { return Countdown() != nullptr; }, 120)) << "the wave counts down";
  EXPECT_EQ(Countdown()->timer->GetText(), "3");
  EXPECT_FALSE(Playing()) << "the wave waits for the count";
  ASSERT_TRUE(PlayUntil([&] { return Playing(); }, 600)) << "and then starts";
  EXPECT_EQ(Scene()->levelArgs.type, GameStateEnum::Campaign);
  EXPECT_EQ(engine::time::Scale(), 1);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// On the chapters map the back button only closes the contracts list or the shop: the map is back,
// its level waits and is not counted complete.
TEST_F(MetaBackButtonTest, OnTheMapTheBackButtonGivesTheMapBack) {
  ReachTheSecondStagesMap();
  const Ref<LevelSceneController> scene = Scene();
  ASSERT_EQ(scene->levelArgs.type, GameStateEnum::Campaign);
  const int32_t complete = LevelsComplete();
  for (const Tab tab : {Tab::Contracts, Tab::Shop}) {
    SCOPED_TRACE(tab == Tab::Shop ? "from the shop" : "from the contracts");
    TapTab(tab);
    ASSERT_EQ(CurrentTab(), tab);
    EXPECT_FALSE(MapShown());
    TapBackButton(tab == Tab::Shop ? "shop-back-button" : "back-button");
    StepSeconds(2);
    EXPECT_EQ(CurrentTab(), Tab::Nothing);
    EXPECT_TRUE(MapShown());
    EXPECT_EQ(Scene(), scene) << "the same level waits";
    EXPECT_EQ(LevelsComplete(), complete) << "nor counted complete";
    EXPECT_EQ(engine::time::Scale(), 1) << "no pause opened";
    EXPECT_FALSE(ShownBackButton()) << "the screen has closed";
  }
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// From the map, the armory's tab and then the campaign's give the map back, and the map's play
// leads into the same level, which plays: no window is left over the battle, time runs, and the
// scope rises under the finger.
TEST_F(MetaBackButtonTest, TheArmoryTabFromTheMapReturnsToItAndItsPlayToTheBattle) {
  ReachTheSecondStagesMap();
  const Ref<LevelSceneController> scene = Scene();
  const int32_t complete = LevelsComplete();
  TapTab(Tab::Inventory);
  ASSERT_EQ(CurrentTab(), Tab::Inventory);
  EXPECT_FALSE(MapShown());
  TapTab(Tab::Nothing);
  StepSeconds(1);
  EXPECT_EQ(CurrentTab(), Tab::Nothing);
  EXPECT_TRUE(MapShown());
  ASSERT_TRUE(PlayUntil([&] {
    PassTheScreensBefore();
    return Playing();
  }));
  const auto aiming = Root().TryFindServiceDebug<PlayerAimingController>();
  EXPECT_EQ(Scene(), scene) << "the same level plays";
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
