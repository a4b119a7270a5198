#include <string>

#include "content/store/content.h"
#include "core/context/context.h"
#include "engine/files/files.h"
#include "engine/input/input.h"
#include "engine/loop/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/input/hit_test.h"
#include "engine/ui/rect_transform.h"
#include "foundation/geometry/color_utils.h"
#include "foundation/text/format.h"
#include "gameplay/ai/enemy_shooting_controller.h"
#include "gameplay/aiming/player_aiming_controller.h"
#include "gameplay/contracts/contract_data.h"
#include "gameplay/contracts/contract_levels_provider.h"
#include "gameplay/levels/campaign_levels_provider.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/scene/level_scene_controller.h"
#include "gameplay/shooting/physics_controller.h"
#include "gameplay/shooting/shooting_controller.h"
#include "gameplay/shooting/shooting_events.h"
#include "gameplay/stats/stat_model.h"
#include "meta/contracts/contract_take_rule.h"
#include "support/app/game_test.h"
#include "support/engine/screen_size_name.h"
#include "support/engine/touches.h"
#include "tables/battle/mob_tables.h"
#include "tables/economy/bonus_tables.h"
#include "tables/ids/ui_ids.h"
#include "tables/levels/contract_tables.h"
#include "ui/battle/hud/ui_enemy_list.h"
#include "ui/battle/hud/ui_level_objective.h"
#include "ui/battle/waves/ui_level_start_widgets.h"
#include "ui/battle/waves/ui_levels_progress.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/screen_views.h"
#include "ui/framework/ui_names.h"

namespace zavudu::testing {
namespace {

/// The real game from an empty data folder: the objective panels of a campaign wave and of a
/// contract level while they are played.
class ObjectivePanelTest : public GameTest {
 protected:
  /// With ZAVUDU_SHOTS naming a folder, draws the screen there as objective-NAME.png.
  void Shot(const std::string& name) { SaveShot("objective-" + name); }

  /// The template's view of the panel that serves `element`.
  static UILevelObjectiveHierarchy* Panel(const char* element) {
    for (UILevelObjectiveHierarchy* view :
         engine::FindComponents<UILevelObjectiveHierarchy>(engine::Inactive::Include))
      if (view->elementId == element) return view;
    return nullptr;
  }

  static bool Shown(const UILevelObjectiveHierarchy* view) {
    return view && view->Object().ActiveInHierarchy();
  }

  /// Wins each level of `contract` before its last, by its result's claim, up to that last level
  /// playing.
  void PlayOnToTheLastLevel(const ContractData& contract) {
    const auto scene = [this] { return Root().TryFindServiceDebug<LevelSceneController>(); };
    for (int level = 1; level < contract.LevelsCount(); ++level) {
      engine::Control* claim = KillUntilTheClaim();
      ASSERT_TRUE(claim);
      engine::testing::Tap(*claim);
      ASSERT_TRUE(PlayUntil(
          [&] { return Playing() && scene() && scene()->levelArgs.levelIndex == level; }));
    }
  }
};

// A campaign wave leaves the field to the battle once its countdown is over; a contract level
// shows its panel until its first aim, with a dot for each of the contract's levels and the
// contract's rarity colour, and then leaves the field to the battle too.
TEST_F(ObjectivePanelTest, AContractLevelShowsItsPanelUntilItsFirstAimAndACampaignWaveNone) {
  StartAndPlay();
  StepSeconds(1);
  AimOnce();
  StepSeconds(0.5);
  EXPECT_FALSE(Shown(Panel(ZavuduUiUiElement::LevelObjective)));
  EXPECT_FALSE(Shown(Panel(ZavuduUiUiElement::ContractObjective)));

  ContractData* contract = TakeTheFirstContract();
  ASSERT_TRUE(contract);
  UILevelObjectiveHierarchy* panel = nullptr;
  ASSERT_TRUE(
      StepUntil([&] { return Shown(panel = Panel(ZavuduUiUiElement::ContractObjective)); }, 300));
  EXPECT_FALSE(Shown(Panel(ZavuduUiUiElement::LevelObjective)));
  StepSeconds(1);
  Shot("contract");

  // The card fills a dot for each of the contract's levels, but keeps them out of sight: the
  // contract's own bar above it counts them.
  int32_t dots = 0;
  for (const auto& dot : panel->levels) dots += dot->Object().ActiveSelf() ? 1 : 0;
  EXPECT_EQ(dots, std::min<int32_t>(contract->LevelsCount(), std::ssize(panel->levels)));
  EXPECT_TRUE(panel->levels.front()->active->Enabled()) << "the level being played";
  EXPECT_FALSE(panel->levels.front()->marker->ActiveSelf());
  EXPECT_FALSE(panel->levels.front()->Object().ActiveInHierarchy()) << "the bar counts the levels";
  EXPECT_TRUE(panel->objectivesHolder->ActiveSelf()) << "the first level is not the last";
  EXPECT_FALSE(panel->specialLabel->Object().Parent()->ActiveSelf());
  const RowRef<RarityEntry> rarity = contract->contractType->Rarity.Entry();
  ASSERT_TRUE(rarity);
  EXPECT_EQ(panel->rarity->GetColor(), ColorUtils::HexToColor(rarity->Color));
  EXPECT_EQ(panel->rarityFrame->GetColor(), ColorUtils::HexToColor(rarity->Color));
  AimOnce();
  StepSeconds(0.5);
  EXPECT_FALSE(Shown(panel)) << "the fight is on";
  Shot("contract-fight");

  // On to the contract's last level, whose panel names it the final target and says what it asks.
  const auto scene = [this] { return Root().TryFindServiceDebug<LevelSceneController>(); };
  ASSERT_NO_FATAL_FAILURE(PlayOnToTheLastLevel(*contract));
  ASSERT_TRUE(scene()->levelArgs.isLastLevel());
  ASSERT_TRUE(
      StepUntil([&] { return Shown(panel = Panel(ZavuduUiUiElement::ContractObjective)); }, 300));
  EXPECT_TRUE(panel->specialLabel->Object().Parent()->ActiveSelf());
  EXPECT_EQ(panel->specialLabel->GetText(), "Final wave: take down every bandit");
  EXPECT_FALSE(panel->objectivesHolder->ActiveSelf());
  Step(2);
  Shot("contract-last");
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// A contract's bandits walk from its start: its card, hint and caption leave the view by themselves
// a few seconds in, with no aim and no enemy shot, and the battle's own HUD stays.
TEST_F(ObjectivePanelTest, AContractLevelsPanelsLeaveByThemselvesAFewSecondsIn) {
  StartAndPlay();
  ASSERT_TRUE(TakeTheFirstContract());
  UILevelObjectiveHierarchy* panel = nullptr;
  ASSERT_TRUE(
      StepUntil([&] { return Shown(panel = Panel(ZavuduUiUiElement::ContractObjective)); }, 300));
  const auto hint = [] {
    const auto widgets = engine::FindComponent<UILevelStartWidgetsHierarchy>();
    return widgets && widgets->Object().ActiveInHierarchy();
  };
  StepSeconds(2.5f);
  EXPECT_TRUE(Shown(panel)) << "still read";
  EXPECT_TRUE(hint());
  Shot("contract-start");
  StepSeconds(1.5f);
  EXPECT_FALSE(Shown(panel)) << "gone by itself";
  EXPECT_FALSE(hint());
  EXPECT_FALSE(Root().TryFindServiceDebug<PlayerAimingController>()->IsAiming());
  const auto aim = engine::FindComponent<UIAimButtonHierarchy>();
  EXPECT_TRUE(aim && aim->Object().ActiveInHierarchy()) << "the battle keeps its aim button";
  Shot("contract-4s");
  // Once gone, they do not come back while the level is played.
  StepSeconds(3);
  EXPECT_FALSE(Shown(panel));
  EXPECT_FALSE(hint());
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// In a wave that follows a won one, the enemies know where the player is from its start and fire
// before he has aimed: their first shot takes the stage's panels off the view, as an aim would.
TEST_F(ObjectivePanelTest, TheFirstEnemyShotOfAWaveAfterAWonOneClearsTheStagePanels) {
  StartAndPlay();
  Root().TryFindServiceDebug<ShootingController>()->Shoot();
  engine::Control* claim = KillUntilTheClaim();
  ASSERT_TRUE(claim);
  engine::testing::Tap(*claim);
  const auto scene = [this] { return Root().TryFindServiceDebug<LevelSceneController>(); };
  ASSERT_TRUE(
      PlayUntil([&] { return Playing() && scene() && scene()->levelArgs.levelIndex == 1; }));

  const auto ui = Root().TryFindServiceDebug<UIManager>();
  const auto panels = [&] {
    return ui->HudStateOf(HudLayer::ByBehaviourState) ==
           static_cast<int32_t>(HudStateEnum::LevelStart);
  };
  // The stage's title and wave bar, and the hint to aim.
  const auto stagePanels = [] {
    const auto bar = engine::FindComponent<UILevelsProgressHierarchy>();
    const auto hint = engine::FindComponent<UILevelStartWidgetsHierarchy>();
    return bar && bar->Object().ActiveInHierarchy() && hint && hint->Object().ActiveInHierarchy();
  };
  ASSERT_TRUE(StepUntil(panels, 120)) << "the wave opens on its panels";
  Step();
  EXPECT_TRUE(stagePanels());
  // The enemies' shooting service comes with their first shot.
  ASSERT_TRUE(StepUntil(
      [&] {
        const auto shots = Root().TryFindServiceDebug<EnemyShootingController>();
        return shots && shots->FlyingProjectiles() > 0;
      },
      60 * 20))
      << "the wave's enemies fire unprovoked";
  EXPECT_FALSE(Root().TryFindServiceDebug<PlayerAimingController>()->IsAiming());
  EXPECT_FALSE(panels()) << "the first shot clears the panels";
  Step();
  EXPECT_FALSE(stagePanels());
  Shot("enemy-fire");
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// A wave that hands the player another gun than the wave before (the canyon's pistols after its
// rifle) keeps its hint, which names the gun and says how it fires, through the enemies' first
// shots for long enough to read it; then their fire takes it off the view.
TEST_F(ObjectivePanelTest, TheHintOfAWaveThatChangesTheGunOutlastsTheFirstEnemyShot) {
  PlayTheLevelAfter(4);
  ASSERT_EQ(LevelNumber(), 4) << "the canyon's first wave, with the rifle";
  engine::Control* claim = KillUntilTheClaim();
  ASSERT_TRUE(claim);
  engine::testing::Tap(*claim);
  ASSERT_TRUE(PlayUntil([&] { return Playing() && LevelNumber() == 5; })) << "the pistols wave";
  const auto hint = [] {
    const auto widgets = engine::FindComponent<UILevelStartWidgetsHierarchy>();
    return widgets && widgets->Object().ActiveInHierarchy() && widgets->tapAimLabel
               ? widgets->tapAimLabel->GetText()
               : std::string();
  };
  ASSERT_TRUE(StepUntil([&] { return !hint().empty(); }, 120)) << "the wave opens on its hint";
  EXPECT_EQ(hint().substr(0, hint().find('\n')), "In hand: Twin pistols");
  int shots = 0;
  auto counter = Root().events.Subscribe<EnemyShotEvent>(this, [&] { ++shots; });
  StepSeconds(2.5f);
  ASSERT_GT(shots, 0) << "the wave's enemies fire unprovoked";
  EXPECT_FALSE(Root().TryFindServiceDebug<PlayerAimingController>()->IsAiming());
  EXPECT_FALSE(hint().empty()) << "still read under fire";
  Shot("new-gun-under-fire");
  StepSeconds(1);
  EXPECT_TRUE(hint().empty()) << "the fire takes it off once read";
  counter.Dispose();
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

/// The same in the three windows.
class ObjectivePanelLayoutTest : public ObjectivePanelTest,
                                 public ::testing::WithParamInterface<engine::ScreenSize> {
 protected:
  ObjectivePanelLayoutTest() { engine::Engine::Current().SetScreen(GetParam()); }

  /// Where on the screen some live enemy stands within `box`, from his feet to over his head;
  /// empty when none does.
  std::string EnemyWithin(const engine::Rect& box) {
    const engine::Camera& camera = *engine::Camera::Main();
    for (const auto& mob : Root().TryFindServiceDebug<MobsManager>()->EnemyMobs()) {
      if (mob->IsDead() || !mob->Instance() || !mob->Head) continue;
      const engine::Vec3 feet = mob->Instance()->Position();
      const engine::Vec3 crown = mob->Head->Position() + engine::Vec3(0, 0.3f, 0);
      for (float along = 0; along <= 1; along += 0.125f) {
        const engine::Vec3 at = camera.WorldToScreenPoint(feet + (crown - feet) * along);
        if (at.z > 0 && box.Contains(engine::Vec2(at)))
          return mob->Entry->AdminTitle + " at " + std::to_string(static_cast<int>(at.x)) + "," +
                 std::to_string(static_cast<int>(at.y));
      }
    }
    return {};
  }

  /// While the contract's card shows, for the seconds that it may, no enemy stands under it.
  void ExpectTheCardOffTheEnemies() {
    UILevelObjectiveHierarchy* panel = nullptr;
    ASSERT_TRUE(
        StepUntil([&] { return Shown(panel = Panel(ZavuduUiUiElement::ContractObjective)); }, 300));
    std::string under;
    const bool gone = StepUntil(
        [&] {
          for (engine::SceneObject* part : {&panel->Object(), panel->wantedHolder.Get()})
            if (part && part->ActiveInHierarchy() && under.empty())
              under = EnemyWithin(engine::RectTransform::Of(*part).WorldRect());
          return !under.empty() || !Shown(panel);
        },
        600);
    EXPECT_EQ(under, "") << "under the card";
    EXPECT_TRUE(gone) << "the card leaves by itself";
  }
};

// A contract's bandits walk and may fire from its start: the card that says what the level asks
// covers none of them while it shows, in its first level and in its last, in any window.
TEST_P(ObjectivePanelLayoutTest, AContractsCardCoversNoEnemyWhileItShows) {
  StartAndPlay();
  ContractData* contract = TakeTheFirstContract();
  ASSERT_TRUE(contract);
  ExpectTheCardOffTheEnemies();
  ASSERT_NO_FATAL_FAILURE(PlayOnToTheLastLevel(*contract));
  ExpectTheCardOffTheEnemies();
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// The caption that names a contract's level ("First wave") slides across the view as its bandits
// walk in: it crosses none of them on its way, nor the aim button, in any window.
TEST_P(ObjectivePanelLayoutTest, AContractsCaptionCrossesNoEnemy) {
  StartAndPlay();
  ASSERT_TRUE(TakeTheFirstContract());
  const auto caption = [] {
    const auto widgets = engine::FindComponent<UILevelStartWidgetsHierarchy>();
    return widgets ? widgets->levelStartTextLabel.Get() : nullptr;
  };
  ASSERT_TRUE(StepUntil([&] { return caption() && caption()->Object().ActiveInHierarchy(); }, 300));
  std::string under;
  int shownFrames = 0;
  for (int frame = 0; frame < 4 * 60 && under.empty(); ++frame, Step()) {
    const engine::Text* text = caption();
    if (!text || !text->Object().ActiveInHierarchy() || text->Alpha() < 0.1f) continue;
    ++shownFrames;
    const engine::Rect box = engine::RectTransform::Of(text->Object()).WorldRect();
    under = EnemyWithin(box);
    if (const engine::Control* aim = AimButton();
        aim && box.Overlaps(engine::RectTransform::Of(aim->Object()).WorldRect()))
      under = "the aim button";
    if (shownFrames == 60) Shot(Format("caption-{0}x{1}", GetParam().width, GetParam().height));
  }
  EXPECT_GT(shownFrames, 60) << "the caption is read";
  EXPECT_EQ(under, "") << "under the caption";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// A boss wave's panels leave the middle of the view, where the boss's tower stands, to the fight:
// neither they nor the warning that the boss is getting away cover an enemy, in any window.
TEST_P(ObjectivePanelLayoutTest, TheBossWavesPanelsAndWarningCoverNoEnemy) {
  StartAndPlay();
  ASSERT_NO_FATAL_FAILURE(PlayOnFrom(3));
  const auto shooting = Root().TryFindServiceDebug<ShootingController>();
  ASSERT_TRUE(shooting);
  shooting->Shoot();
  std::string under;
  int warnedFrames = 0;
  const bool warned = StepUntil(
      [&] {
        const auto mobs = Root().TryFindServiceDebug<MobsManager>();
        if (const auto health = mobs && mobs->Player() ? mobs->Player()->Health() : nullptr)
          health->SetValue(health->InitialValue());
        for (UIEnemyPanelHierarchy* panel : engine::FindComponents<UIEnemyPanelHierarchy>()) {
          if (!under.empty()) break;
          under = EnemyWithin(engine::RectTransform::Of(panel->Object()).WorldRect());
          if (!panel->leaving || !panel->leaving->ActiveInHierarchy() || !under.empty()) continue;
          const std::string warned =
              EnemyWithin(engine::RectTransform::Of(*panel->leaving).WorldRect());
          if (!warned.empty()) under = "the warning over " + warned;
          if (++warnedFrames == 30)
            Shot(Format("boss-leaving-{0}x{1}", GetParam().width, GetParam().height));
        }
        return !under.empty() || warnedFrames > 60;
      },
      150 * 60);
  EXPECT_EQ(under, "") << "under the panels";
  EXPECT_TRUE(warned) << "the boss set off for the exit";
  TakeReports();
}

INSTANTIATE_TEST_SUITE_P(Windows, ObjectivePanelLayoutTest, engine::testing::ThreeWindows(),
                         engine::testing::ScreenSizeName());

}  // namespace
}  // namespace zavudu::testing
