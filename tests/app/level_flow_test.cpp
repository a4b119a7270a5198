#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <glm/geometric.hpp>

#include "assets/audio/audio_manager.h"
#include "assets/audio/music_controller.h"
#include "assets/tables/audio_tables.h"
#include "content/store/content.h"
#include "core/context/context.h"
#include "engine/animator/skeleton_animation.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/backend/offscreen_display.h"
#include "engine/effects/particle_system.h"
#include "engine/files/files.h"
#include "engine/files/folders.h"
#include "engine/files/journal.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/input/hit_test.h"
#include "foundation/text/format.h"
#include "gameplay/contracts/contract_data.h"
#include "gameplay/contracts/contract_levels_provider.h"
#include "gameplay/levels/campaign_levels_provider.h"
#include "gameplay/levels/level_model.h"
#include "gameplay/levels/levels_provider.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/player_detected_by_enemies.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/mobs/try_weapon_model.h"
#include "gameplay/outcome/win_lose_status_tracker.h"
#include "gameplay/props/looped_platform.h"
#include "gameplay/scene/level_scene_controller.h"
#include "gameplay/shooting/physics_controller.h"
#include "gameplay/shooting/shooting_controller.h"
#include "gameplay/states/game_state_manager.h"
#include "gameplay/states/level_events.h"
#include "gameplay/stats/stat_model.h"
#include "host/host_server.h"
#include "meta/contracts/contract_take_rule.h"
#include "meta/inventory/inventory_item_model.h"
#include "meta/inventory/inventory_manager.h"
#include "meta/menu/main_ui_model.h"
#include "model/commands/shared_commands_manager.h"
#include "model/inventory/inventory_commands.h"
#include "model/money/money_commands.h"
#include "shop/ads/tickets_rewarded_button.h"
#include "shop/header/ui_header_resources_controller.h"
#include "support/app/game_test.h"
#include "support/engine/temp_folder.h"
#include "support/engine/touches.h"
#include "tables/economy/item_tables.h"
#include "tables/ids/economy_ids.h"
#include "tables/levels/chapter_tables.h"
#include "tables/ui/ui_tables.h"
#include "ui/battle/chapters/ui_chapters_map.h"
#include "ui/battle/failed/ui_marlo_level_failed.h"
#include "ui/battle/money/resource_widget.h"
#include "ui/battle/waves/ui_wave_countdown.h"
#include "ui/battle/weapons/ui_try_weapon.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/screen_views.h"
#include "ui/framework/views.h"
#include "ui/framework/windows/windows_manager.h"

// A level's road through the game's own states: what the player carries, the trial he was
// offered, and what he hears as the level starts.

namespace zavudu::testing {
namespace {

/// The windows row of the weapon trial.
constexpr int32_t kTryWeaponWindow = 5;

class LevelFlowTest : public GameTest {
 protected:
  /// The level in play, or null between levels.
  const LevelArgs* Level() {
    const auto scene = Root().TryFindServiceDebug<LevelSceneController>();
    return scene && scene->SceneEntry() && Playing() ? &scene->levelArgs : nullptr;
  }
  PlayerMobController& Player() { return *Root().TryFindServiceDebug<MobsManager>()->Player(); }
  Ref<WindowsManager> Windows() { return Root().TryFindServiceDebug<WindowsManager>(); }
  Ref<GameStateManager> States() { return Permanent()->GetSharedObject<GameStateManager>(); }

  /// A new launch whose campaign stands after `levels` won levels, up to the level that follows.
  void LaunchAfter(int32_t levels) {
    StartGame();
    ASSERT_TRUE(GiveConsent());
    ASSERT_TRUE(PlayUntil([this] { return Playing(); }));
    CampaignLevelsProvider::SetLevelsComplete(*Permanent(), levels);
    RelaunchGame();
  }

  InventoryManager& Inventory() { return *Permanent()->GetSharedObject<InventoryManager>(); }

  /// Paid for as the shop does, with the money given first; not equipped.
  void Buy(const InventoryItemModel& item) {
    const auto commands = Permanent()->GetSharedObject<ISharedCommandsManager>();
    for (const auto& [money, price] : item.Price.Values)
      commands->Add(AddMoneyCommand{.Id = money, .Value = price.Value});
    commands->Add(PurchaseInventoryItemCommand{.InventoryItemId = item.Entry.Id()});
  }

  /// The trial window when it is the current window and a finger reaches its decline; else null.
  UITryWeaponHierarchy* TrialUp() {
    const auto window = engine::FindComponent<UITryWeaponHierarchy>();
    const bool up = window && Windows() && Windows()->CurrentWindow() == kTryWeaponWindow &&
                    engine::TouchPointOf(*window->declineButton->mainButton);
    return up ? window : nullptr;
  }
  LevelArgs ActualLevel() { return Root().TryFindServiceDebug<LevelsProvider>()->GetActualLevel(); }
  static bool CountdownShown() {
    const auto countdown = engine::FindComponent<UIWaveCountdownHierarchy>();
    return countdown && countdown->Object().ActiveInHierarchy();
  }

  /// Leaves the level in play for the same level again, as its restart does.
  void Retry() { States()->SetProgress(LevelProgress::Complete); }

  /// With ZAVUDU_SHOTS naming a folder, draws the screen there as NAME.png.
  void Shot(std::string_view name) { SaveShot(std::string(name)); }
};

TEST_F(LevelFlowTest, ContractsWithAnItemPutItInThePlayersHands) {
  LaunchAfter(7);
  const auto contracts = [this] { return Permanent()->GetSharedObject<ContractLevelsProvider>(); };
  ASSERT_TRUE(PlayUntil([&] { return Playing() && contracts()->Contracts(); }));
  // Past the first day's contracts, which ask for nothing, to a day's that asks for an item that
  // the player does not carry.
  ContractData* chosen = nullptr;
  for (int day = 0; day < 20 && !chosen; ++day) {
    StepSeconds(1);
    ContractLevelsProvider::DebugGenerationContracts();
    for (auto& [slot, contract] : *contracts()->Contracts())
      if (!chosen && contract.requiredItem && !contract.requiredItem->Equipped())
        chosen = contracts()->FindContract(slot);
  }
  ASSERT_TRUE(chosen);
  const ContentLink<SlotsEntry> slot = chosen->requiredItem->ItemEntry->Slot;
  InventoryItemModel* carried = Inventory().GetEquippedSlotItem(
      slot, static_cast<InventoryTabEnum>(chosen->requiredItem->TabId()));
  if (chosen->NeedItem()) Buy(*chosen->requiredItem);
  ASSERT_FALSE(chosen->NeedItem());
  // A bought item is put on; the player goes back to what he had.
  if (carried && chosen->requiredItem->Equipped()) Inventory().Equip(*carried, false);
  Step();
  ASSERT_FALSE(chosen->requiredItem->Equipped());
  const int32_t item = chosen->requiredItem->ItemEntry.Id();
  int selected = 0;
  Subscription selection = Permanent()->events.Subscribe<ContractsSelectedGlobalEvent>(
      this, [&selected] { ++selected; });
  TakeContract(*Player().GetContext(), *chosen);
  ASSERT_TRUE(PlayUntil([&] { return Level() && Level()->type == GameStateEnum::Contract; }));
  EXPECT_EQ(selected, 1) << "the contract level starts as its contracts are chosen";
  selection.Dispose();
  ASSERT_TRUE(StepUntil([&] {
    for (const auto& [slot, row] : Player().Items)
      if (row.Id() == item) return true;
    return false;
  }));
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// The scene's ambient loop and the menu music are on as soon as a level has started, and each new
// level starts them again; the battle music comes with the first shot. The level model holds the
// scene, and the header starts in the state that the level's content gives it.
TEST_F(LevelFlowTest, ALevelStartsWithItsAmbientLoopAndTheMenuMusic) {
  StartGame();
  ASSERT_TRUE(GiveConsent());
  const Ref<MusicController> music = Permanent()->GetSharedObject<AudioManager>()->Music();
  for (int attempt = 0; attempt < 2; ++attempt) {
    SCOPED_TRACE(attempt);
    if (attempt > 0) Retry();
    ASSERT_TRUE(PlayUntil([&] { return Level() && music->CurrentMusic() != 1; }));
    EXPECT_EQ(music->CurrentMusic(), 2);
    const RowRef<LevelSceneEntry> scene = Level()->sceneEntry;
    EXPECT_EQ(Permanent()->GetSharedObject<LevelModel>()->entry.Id(), scene.Id());
    const auto header =
        Root().TryFindServiceDebug<UIManager>()->TryGetElement<UIHeaderResourcesController>();
    ASSERT_TRUE(header);
    EXPECT_EQ(header->StartingState.Id(), HeaderResourcesStateEnum::Common) << "the level's row";
    ASSERT_TRUE(scene->AmbientSound);
    const engine::AudioSource& ambient = *music->AmbientSource;
    EXPECT_TRUE(ambient.IsPlaying());
    EXPECT_TRUE(ambient.Loop());
    ASSERT_TRUE(ambient.Clip());
    EXPECT_EQ(ambient.Clip()->Name(), scene->AmbientSound->TechTitle);
    // The battle music comes with the first shot.
    Root().TryFindServiceDebug<PhysicsController>()->MonsterKill();
    ASSERT_TRUE(StepUntil([&] { return music->CurrentMusic() == 1; }));
  }
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// The second stage's boss level offers a weapon to try. Declined once, it is not offered again
// when the level is played again in the same run; a new launch asks again.
TEST_F(LevelFlowTest, ADeclinedTrialIsNotOfferedAgainOnARetry) {
  LaunchAfter(7);
  UITryWeaponHierarchy* window = nullptr;
  ASSERT_TRUE(PlayUntil([&] { return (window = TrialUp()); }));
  const int32_t level = ActualLevel().levelIndex;
  StepSeconds(0.5);
  engine::testing::Tap(*window->declineButton->mainButton);
  ASSERT_TRUE(StepUntil([&] { return Windows()->CurrentWindow() != kTryWeaponWindow; }));
  EXPECT_EQ(Permanent()->GetSharedObject<TryWeaponModel>()->TryGetWeaponChoice(level), false);

  ASSERT_TRUE(PlayUntil([&] { return Level(); }));
  const Ref<PlayerMobController> first(&Player());
  Retry();
  ASSERT_TRUE(PlayUntil([&] { return !first && Level() && Level()->levelIndex == level; }));
  for (int frame = 0; frame < 180; ++frame) {
    Step();
    ASSERT_NE(Windows()->CurrentWindow(), kTryWeaponWindow) << "at frame " << frame;
  }
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// The pistols stage offers its gold pistols before the wave's countdown, and the wave's fight
// waits for the answer: the play has not begun, the hero is not there to be seen, and the bandits
// who stand guard stay where they stand (the patrollers walk their beats, as in the countdown).
// Declined, the countdown follows and then the wave.
TEST_F(LevelFlowTest, TheTrialComesBeforeTheCountdownAndTheWaveWaitsForIt) {
  LaunchAfter(5);
  bool counted = false;
  UITryWeaponHierarchy* window = nullptr;
  ASSERT_TRUE(PlayUntil([&] {
    counted = counted || CountdownShown();
    return (window = TrialUp());
  }));
  EXPECT_EQ(ActualLevel().globalLevelIndex, 5);
  EXPECT_FALSE(counted) << "the countdown ran before the offer";
  int detected = 0;
  const Subscription seen =
      Root().events.Subscribe<PlayerDetectedByEnemies>(this, [&detected] { ++detected; });
  const auto mobs = Root().TryFindServiceDebug<MobsManager>();
  std::vector<std::pair<const MobController*, engine::Vec3>> guards;
  for (const auto& mob : mobs->EnemyMobs())
    if (mob->Instance() && mob->SpawnConfig.idlePatrol.empty())
      guards.emplace_back(mob.get(), mob->Instance()->Position());
  EXPECT_FALSE(guards.empty());
  for (int frame = 0; frame < 5 * 60; ++frame) {
    Step();
    ASSERT_FALSE(mobs->Player()) << "the hero stands in the wave under the offer, at " << frame;
    ASSERT_NE(States()->GetProgress(), LevelProgress::Play) << "at frame " << frame;
    ASSERT_FALSE(CountdownShown()) << "the countdown runs under the offer, at frame " << frame;
  }
  EXPECT_EQ(detected, 0);
  for (const auto& [mob, stand] : guards)
    EXPECT_LT(glm::distance(mob->Instance()->Position(), stand), 0.01f) << "a guard walked";
  Shot("trial-before-the-countdown");

  engine::testing::Tap(*window->declineButton->mainButton);
  ASSERT_TRUE(StepUntil([&] { return CountdownShown(); }, 120)) << "the countdown follows";
  ASSERT_TRUE(PlayUntil([&] { return Level(); }));
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// The back key declines the trial as its button does: the trial goes and is kept as declined, and
// the countdown follows, then the wave.
TEST_F(LevelFlowTest, TheBackKeyDeclinesATrialAndTheCountdownFollows) {
  LaunchAfter(5);
  ASSERT_TRUE(PlayUntil([&] { return TrialUp() != nullptr; }));
  StepSeconds(1);
  const int32_t level = ActualLevel().levelIndex;
  engine::Input& input = engine::Get<engine::Input>();
  input.SetKey(engine::Key::Escape, true);
  Step();
  input.SetKey(engine::Key::Escape, false);
  ASSERT_TRUE(StepUntil([&] { return Windows()->CurrentWindow() != kTryWeaponWindow; }, 30));
  EXPECT_EQ(Permanent()->GetSharedObject<TryWeaponModel>()->TryGetWeaponChoice(level), false);
  ASSERT_TRUE(StepUntil([&] { return CountdownShown(); }, 120)) << "the countdown follows";
  EXPECT_NE(States()->GetProgress(), LevelProgress::Play) << "the wave waits for the count";
  ASSERT_TRUE(PlayUntil([&] { return States()->GetProgress() == LevelProgress::Play; }));
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// Over the trial the header offers no "+", whose shop would close it unanswered. A trial that
// another window closes unanswered all the same counts as declined: it does not come back over the
// live wave once the hero is in.
TEST_F(LevelFlowTest, ATrialClosedUnansweredDoesNotReopenInTheWave) {
  LaunchAfter(5);
  ASSERT_TRUE(PlayUntil([&] { return TrialUp() != nullptr; }));
  StepSeconds(0.5);
  for (auto* widget : engine::FindComponents<ResourceWidgetHierarchy>())
    EXPECT_FALSE(widget->AddButton && engine::TouchPointOf(*widget->AddButton))
        << "a header's \"+\" that a finger reaches over the trial";
  for (const auto& row :
       Root().TryFindServiceDebug<UIManager>()->context->content->GetMap<WindowsEntry>())
    if (row->TechTitle == "Shop") Windows()->OpenWindow(row, true);
  ASSERT_TRUE(StepUntil([&] { return Windows()->CurrentWindow() != kTryWeaponWindow; }, 120));
  // On into the wave, as a player goes, taking no answer to any trial.
  const auto mobs = Root().TryFindServiceDebug<MobsManager>();
  int heroFrames = 0;
  for (int frame = 0; frame < 40 * 60 && heroFrames < 3 * 60; ++frame) {
    if (frame % 60 == 0 && TabButton(MainUiModel::Tab::Nothing)) TapTab(MainUiModel::Tab::Nothing);
    if (const auto map = engine::FindComponent<UIChaptersMapHierarchy>();
        map && map->playButton && engine::TouchPointOf(*map->playButton->Button))
      engine::testing::Tap(*map->playButton->Button);
    Step();
    if (!mobs->Player()) continue;
    ++heroFrames;
    ASSERT_NE(Windows()->CurrentWindow(), kTryWeaponWindow)
        << "the trial opened over the live wave";
  }
  EXPECT_EQ(heroFrames, 3 * 60) << "the wave never began";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// A hero that fell on the trial's level, in a game closed on his defeat screen, opens on that
// screen again and is offered no trial: no ad is spent on a weapon that he cannot carry. Revived,
// he plays on with what he had.
TEST_F(LevelFlowTest, AFallenHeroIsOfferedNoTrialWhenTheGameOpensOnHisDefeat) {
  LaunchAfter(7);
  UITryWeaponHierarchy* window = nullptr;
  ASSERT_TRUE(PlayUntil([&] { return (window = TrialUp()); }));
  StepSeconds(0.5);
  engine::testing::Tap(*window->declineButton->mainButton);
  ASSERT_TRUE(StepUntil([&] { return Windows()->CurrentWindow() != kTryWeaponWindow; }));
  ASSERT_TRUE(PlayUntil([&] { return Level(); }));
  ASSERT_TRUE(LetAnEnemyKillThePlayer());
  const auto restore = [] {
    const auto failed = engine::FindComponent<UIMarloLevelFailedHierarchy>();
    return failed && failed->restoreButton && failed->restoreButton->Button &&
                   engine::TouchPointOf(*failed->restoreButton->Button)
               ? failed->restoreButton->Button.Get()
               : nullptr;
  };
  ASSERT_TRUE(StepUntil([&] { return restore() != nullptr; }));

  RelaunchGame();
  int trialFrames = 0;
  const auto noticeTrial = [&] {
    if (Windows() && Windows()->CurrentWindow() == kTryWeaponWindow) ++trialFrames;
  };
  const auto failedShown = [] {
    const auto failed = engine::FindComponent<UIMarloLevelFailedHierarchy>();
    return failed && failed->Object().ActiveInHierarchy();
  };
  ASSERT_TRUE(StepUntil([&] {
    noticeTrial();
    return failedShown() || trialFrames > 0;
  }));
  for (int frame = 0; frame < 120; ++frame, Step()) noticeTrial();
  EXPECT_EQ(trialFrames, 0) << "no trial stands in front of the fallen hero's screen";
  ASSERT_TRUE(failedShown() && restore());

  Permanent()->GetSharedObject<ISharedCommandsManager>()->Add(
      AddMoneyCommand{.Id = ZavuduRewardsContentMoney::Tickets, .Value = 1});
  Step(2);
  engine::testing::Tap(*restore());
  ASSERT_TRUE(PlayUntil([&] { return Level() && !Player().IsDead(); }));
  for (int frame = 0; frame < 120; ++frame, Step()) noticeTrial();
  EXPECT_EQ(trialFrames, 0) << "nor after the revival";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// The fourth level's boss makes for the exit once the player is seen. Reaching it loses the level,
// and a camera shows the boss at the exit until the player continues.
TEST_F(LevelFlowTest, ABossThatReachesTheExitIsShownGettingAway) {
  LaunchAfter(3);
  ASSERT_TRUE(PlayUntil([&] { return Level() && Level()->globalLevelIndex == 3; }));
  const auto tracker = Root().TryFindServiceDebug<WinLoseStatusTracker>();
  engine::SceneObject* const exit = engine::FindObject("Exit");
  ASSERT_TRUE(exit);
  const engine::Vec3 exitAt = exit->Position();
  // The offer that opens with the level is declined.
  StepSeconds(1);
  while (Windows()->CurrentWindow() != 0) {
    Windows()->CloseWindow();
    Step();
  }
  Root().TryFindServiceDebug<ShootingController>()->Shoot();
  ASSERT_TRUE(StepUntil(
      [&] {
        const auto health = Player().Health();
        health->SetValue(health->InitialValue());
        return States()->GetProgress() == LevelProgress::EndScreen;
      },
      60 * 170));
  EXPECT_EQ(States()->GetEnd(), EndScreenType::BossExit);
  EXPECT_TRUE(tracker->BossExit);
  StepSeconds(1.5);
  const engine::Camera& camera = *engine::Camera::Main();
  const engine::Vec3 eye = camera.Object().Position();
  const engine::Vec3 toExit = glm::normalize(exitAt - eye);
  EXPECT_GT(glm::dot(camera.Object().Forward(), toExit), 0.95f) << "the camera looks at the exit";
  EXPECT_NEAR(glm::distance(eye, exitAt), glm::length(engine::Vec2(7, 3)), 1.5f);
  if (const char* folder = std::getenv("ZAVUDU_SHOTS")) {
    engine::OffscreenDisplay display({540, 960});
    Step();
    engine::WriteFileAtomically(Format("{0}/boss_exit.png", folder), display.Capture().ToPng());
  }

  tracker->Continue(true);
  Step(60);
  EXPECT_EQ(States()->GetProgress(), LevelProgress::Play);
  EXPECT_GT(glm::distance(engine::Camera::Main()->Object().Position(), exitAt), 20)
      << "the player's own view is back";
  TakeReports();
}

/// Whether the wood's hit effect ("HitWood") plays within a few centimetres of `point`.
bool WoodChipsFlyAt(engine::Vec3 point) {
  return std::ranges::any_of(
      engine::FindComponents<engine::ParticleSystem>(), [&](const engine::ParticleSystem* system) {
        const engine::SceneObject& object = system->Object();
        const bool wood =
            object.Name() == "HitWood" || (object.Parent() && object.Parent()->Name() == "HitWood");
        return wood && glm::distance(object.Position(), point) < 0.05f;
      });
}

// The barn yard's scarecrow is scenery: a flat figure of boards that sways through its idle for as
// long as the level lasts. Each board takes a shot where it is drawn as it sways, and throws wood
// chips, and the scarecrow stands on; beside a board a shot goes by.
TEST_F(LevelFlowTest, TheScarecrowSwaysAndItsBoardsTakeTheShotsWhereTheyAreDrawn) {
  LaunchAfter(1);
  ASSERT_TRUE(PlayUntil([&] { return Level() && Level()->globalLevelIndex == 1; }));
  engine::SceneObject* scarecrow = engine::FindObject("Scarecrow");
  ASSERT_TRUE(scarecrow);
  const auto* figure = scarecrow->GetComponent<engine::SkeletonAnimation>();
  ASSERT_TRUE(figure);
  EXPECT_EQ(figure->AnimationName(), "idle");
  engine::SceneObject* pole = scarecrow->Find("pole");
  ASSERT_TRUE(pole);
  const float before = pole->LocalEuler().z;
  float leant = 0;
  for (int frame = 0; frame < 90; ++frame) {
    Step();
    leant = std::max(leant, std::abs(std::remainder(pole->LocalEuler().z - before, 360.0f)));
  }
  EXPECT_GT(leant, 1) << "the pole leans as the wind takes it";
  if (const char* folder = std::getenv("ZAVUDU_SHOTS")) {
    engine::OffscreenDisplay display({540, 960});
    Step();
    engine::WriteFileAtomically(Format("{0}/scarecrow.png", folder), display.Capture().ToPng());
  }

  const auto physics = Root().TryFindServiceDebug<PhysicsController>();
  const engine::Vec3 eye = engine::Camera::Main()->Object().Position();
  const auto shoot = [&](engine::Vec3 at) {
    ShotArgs shot{.originalRay = {eye, glm::normalize(at - eye)},
                  .sourceMob = Ref<MobController>(&Player())};
    physics->Raycast(shot);
    return shot;
  };
  // Where the boards are drawn this frame, leant as the wind has them.
  engine::SceneObject* body = scarecrow->Find("body");
  engine::SceneObject* arm = scarecrow->Find("armL");
  ASSERT_TRUE(body && arm);
  const engine::Vec3 shirt = engine::TransformPoint(body->WorldMatrix(), {0, 0.1f, 0});
  const engine::Vec3 underTheArm = engine::TransformPoint(arm->WorldMatrix(), {-0.3f, -0.3f, 0});

  ShotArgs onTheShirt = shoot(shirt);
  ASSERT_FALSE(onTheShirt.raycastHits.empty());
  const engine::RaycastHit first = onTheShirt.raycastHits.front();
  EXPECT_TRUE(first.collider->Object().IsInside(*scarecrow)) << first.collider->Object().Path();
  EXPECT_LT(glm::distance(first.point, shirt), 0.05f);
  physics->HandleHeroShot(onTheShirt);
  EXPECT_TRUE(StepUntil([&] { return WoodChipsFlyAt(first.point); }, 30)) << "a hit throws chips";
  EXPECT_TRUE(scarecrow->ActiveInHierarchy()) << "it stands on";
  EXPECT_EQ(figure->AnimationName(), "idle");

  const ShotArgs beside = shoot(underTheArm);
  ASSERT_FALSE(beside.raycastHits.empty());
  EXPECT_FALSE(beside.raycastHits.front().collider->Object().IsInside(*scarecrow))
      << "a shot under its arm goes by, to "
      << beside.raycastHits.front().collider->Object().Path();
  TakeReports();
}

// The meadow's windmill stands still until its scene sets the sails turning, once round in twelve
// seconds.
TEST_F(LevelFlowTest, TheMeadowsWindmillTurnsItsSails) {
  StartGame();
  ASSERT_TRUE(GiveConsent());
  ASSERT_TRUE(PlayUntil([&] { return Level() && Level()->globalLevelIndex == 0; }));
  engine::SceneObject* sails = engine::FindObject("Sails");
  ASSERT_TRUE(sails);
  const float before = sails->LocalEuler().z;
  StepSeconds(3);
  EXPECT_NEAR(std::abs(std::remainder(sails->LocalEuler().z - before, 360.0f)), 90, 3);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// Over the summit, a band of clouds drifts along the peaks for as long as the level lasts. Its
// copies follow one another 200 m apart, farther than the fog lets a view see at that depth, so
// that no bank shows twice in one view.
TEST_F(LevelFlowTest, TheSummitsCloudsDriftAcrossTheSky) {
  LaunchAfter(9);
  ASSERT_TRUE(PlayUntil([&] { return Level() && Level()->globalLevelIndex == 9; }));
  engine::SceneObject* belt = engine::FindObject("CloudBelt");
  ASSERT_TRUE(belt);
  const auto* platform = belt->GetComponent<LoopedPlatform>();
  ASSERT_TRUE(platform);
  ASSERT_EQ(platform->Segments().size(), 3u);
  const engine::Vec3 first = platform->Segments().front()->Position();
  EXPECT_NEAR(glm::distance(platform->Segments()[1]->Position(), first), 200, 0.5f);
  StepSeconds(1);
  while (Windows()->CurrentWindow() != 0) {
    Windows()->CloseWindow();
    Step();
  }
  StepSeconds(4);
  EXPECT_NEAR(glm::distance(platform->Segments().front()->Position(), first), 4, 0.1f)
      << "0.8 m a second";
  if (const char* folder = std::getenv("ZAVUDU_SHOTS")) {
    engine::OffscreenDisplay display({540, 960});
    Step();
    engine::WriteFileAtomically(Format("{0}/summit_clouds.png", folder), display.Capture().ToPng());
  }
  TakeReports();
}

// The third level's script opens the farm's gate as its last wave comes: both leaves slide apart
// over a second and a half once the second wave is down.
TEST_F(LevelFlowTest, TheFarmGateSlidesOpenForTheLastWave) {
  LaunchAfter(2);
  ASSERT_TRUE(PlayUntil([&] { return Level() && Level()->globalLevelIndex == 2; }));
  engine::SceneObject* left = engine::FindObject("GateLeft");
  engine::SceneObject* right = engine::FindObject("GateRight");
  ASSERT_TRUE(left && right);
  const auto lastWave = [this] {
    for (const auto& mob : Root().TryFindServiceDebug<MobsManager>()->EnemyMobs())
      if (mob->SpawnConfig.wave == 2 && mob->Instance()) return true;
    return false;
  };
  StepSeconds(1);
  EXPECT_EQ(left->LocalPosition().x, -1.5f) << "shut while the first waves fight";
  const auto physics = Root().TryFindServiceDebug<PhysicsController>();
  ASSERT_TRUE(StepUntil(
      [&] {
        if (Windows()->CurrentWindow() != 0) Windows()->CloseWindow();
        if (left->LocalPosition().x < -1.5f) return true;
        if (!lastWave()) physics->WaveKill();
        return false;
      },
      60 * 60));
  StepSeconds(1.6);
  EXPECT_NEAR(left->LocalPosition().x, -4.2f, 0.01f);
  EXPECT_NEAR(right->LocalPosition().x, 4.2f, 0.01f);
  EXPECT_TRUE(lastWave());
  TakeReports();
}

// Below the canyon's far mesa, a stone breaks off the rim every few seconds and falls to its foot,
// where it is taken away until the next fall.
TEST_F(LevelFlowTest, StonesFallFromTheMesaAgainAndAgain) {
  LaunchAfter(5);
  ASSERT_TRUE(PlayUntil([&] { return Level() && Level()->globalLevelIndex == 5; }));
  engine::SceneObject* rockfall = engine::FindObject("Rockfall");
  ASSERT_TRUE(rockfall);
  engine::SceneObject& stone = *rockfall->Find("Stone");
  const float rim = rockfall->Find("Rim")->Position().y;
  for (int fall = 0; fall < 2; ++fall) {
    SCOPED_TRACE(fall);
    ASSERT_TRUE(StepUntil(
        [&] {
          // The trial and the offers that open with the level are declined.
          if (Windows()->CurrentWindow() != 0) Windows()->CloseWindow();
          return stone.ActiveSelf();
        },
        60 * 7));
    EXPECT_NEAR(stone.Position().y, rim, 0.5f) << "breaks off at the rim";
    if (fall == 0) {
      StepSeconds(0.8);
      Shot("rockfall");
    }
    ASSERT_TRUE(StepUntil([&] { return !stone.ActiveSelf(); }, 60 * 3)) << "caught at the foot";
  }
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// Once a level is left the screen is black, and the next level fades in from it; the first level
// of a launch comes without.
TEST_F(LevelFlowTest, TheScreenFadesThroughBlackBetweenLevels) {
  StartGame();
  ASSERT_TRUE(GiveConsent());
  ASSERT_TRUE(PlayUntil([&] { return Level(); }));
  engine::SceneObject* ui = engine::FindObject("MainUI");
  engine::SceneObject* black = ui ? ui->Find("BlackScreen") : nullptr;
  ASSERT_TRUE(black);
  StepSeconds(0.5);
  EXPECT_FALSE(black->ActiveSelf());
  Retry();
  const auto* image = black->GetComponent<engine::Graphic>();
  ASSERT_TRUE(StepUntil([&] { return black->ActiveSelf() && image->Alpha() > 0.99f; }, 120));
  ASSERT_TRUE(PlayUntil([&] { return Level() && !black->ActiveSelf(); }));
  TakeReports();
}

// The next wave fades in from black before its countdown comes: the scene shows without the
// fight's buttons, so that a tap there starts nothing before the count.
TEST_F(LevelFlowTest, TheNextWaveFadesInWithoutTheFightsButtonsBeforeItsCountdown) {
  StartAndPlay();
  engine::Control* claim = KillUntilTheClaim();
  ASSERT_TRUE(claim);
  engine::testing::Tap(*claim);
  const auto nextScene = [&] {
    const auto scene = Root().TryFindServiceDebug<LevelSceneController>();
    return scene && scene->SceneEntry() && scene->levelArgs.levelIndex == 1;
  };
  ASSERT_TRUE(StepUntil(nextScene, 600));
  int fadeFrames = 0;
  int aimFrames = 0;
  ASSERT_TRUE(StepUntil(
      [&] {
        if (CountdownShown()) return true;
        ++fadeFrames;
        const auto aim = engine::FindComponent<UIAimButtonHierarchy>();
        if (aim && aim->Button && engine::TouchPointOf(*aim->Button)) ++aimFrames;
        return false;
      },
      600));
  EXPECT_GT(fadeFrames, 10) << "the scene fades in first";
  EXPECT_EQ(aimFrames, 0) << "frames of the fade with the aim button under a finger";
  TakeReports();
}

/// The bodies of what the stand-in servers have kept so far, in order.
std::string Posted(const engine::testing::TempFolder& inbox) {
  std::string posted;
  for (int number = 1;; ++number) {
    const std::string kept = inbox.Read(fmt::format("{:06}.json", number));
    if (kept.empty()) return posted;
    posted += kept + "\n";
  }
}

// A level's end is reported to the maker's collector as "core_stage" with its stage and result.
TEST_F(LevelFlowTest, AWonLevelReachesTheCollectorAsCoreStage) {
  const std::filesystem::path hosting =
      std::filesystem::path(engine::DefaultPackageFolder()).parent_path() / "hosting";
  const engine::testing::TempFolder inbox;
  const host::HostServer servers({0, hosting.string(), inbox.Path()});
  engine_->Get<engine::Device>().SetOnline(true);
  StartGame(servers.Url());
  ASSERT_TRUE(GiveConsent());
  ASSERT_TRUE(PlayUntil([&] { return Level(); }));
  ASSERT_TRUE(StepUntil([&] {
    if (States()->GetProgress() == LevelProgress::EndScreen) return true;
    if (Playing()) Root().TryFindServiceDebug<PhysicsController>()->MonsterKill();
    return false;
  }));
  EXPECT_EQ(States()->GetEnd(), EndScreenType::WinCampaign);
  ASSERT_TRUE(
      StepUntil([&] { return Posted(inbox).find("core_stage") != std::string::npos; }, 3600));
  const std::string posted = Posted(inbox);
  const std::string event = posted.substr(posted.find("core_stage"), 400);
  EXPECT_THAT(event, ::testing::HasSubstr("001_01")) << event;
  TakeReports();
}

// A level that ends before any enemy raised the alarm is reported with its attempt and a length of
// a few seconds, not one counted from 1970, and with the health that the hero brought into it, as
// every level is: here the boss's wave after a won one, whose enemies know where the player is from
// its start, lost to the boss getting away while he never fired and took their hits.
TEST_F(LevelFlowTest, ALevelThatEndsBeforeTheAlarmReportsItsAttemptAndAShortLength) {
  StartAndPlay();
  const auto journal = [] { return engine::Get<engine::Journal>().Read(); };
  const auto reports = [&] {
    int count = 0;
    const std::string text = journal();
    for (size_t at = text.find("event core_stage"); at != std::string::npos;
         at = text.find("event core_stage", at + 1))
      ++count;
    return count;
  };
  for (int level = 0; level < 3; ++level) {
    if (level == 2) Player().Health()->SetValue(Player().Health()->InitialValue() / 2);
    ASSERT_TRUE(StepUntil([&] {
      if (States()->GetProgress() == LevelProgress::EndScreen) return true;
      if (Playing()) Root().TryFindServiceDebug<PhysicsController>()->MonsterKill();
      return false;
    }));
    ASSERT_TRUE(StepUntil([&] { return reports() == level + 1; }, 3600));
    ASSERT_TRUE(PlayUntil([this] {
      if (engine::Control* claim = ResultClaim()) engine::testing::Tap(*claim);
      PassTheScreensBefore();
      return Playing();
    }));
  }
  ASSERT_FLOAT_EQ(Player().Health()->FromInitialProgress(), 0.5f);
  Player().Health()->SetValue(Player().Health()->InitialValue() * 0.3f);
  ASSERT_TRUE(
      StepUntil([&] { return States()->GetProgress() == LevelProgress::EndScreen; }, 180 * 60));
  ASSERT_EQ(States()->GetEnd(), EndScreenType::BossExit);
  ASSERT_TRUE(StepUntil([&] { return reports() == 4; }, 3600));
  const std::string text = journal();
  const std::string event = text.substr(text.rfind("event core_stage"), 1000);
  const size_t length = event.find("stage_length=");
  ASSERT_NE(length, std::string::npos) << event;
  EXPECT_LT(std::stol(event.substr(length + 13)), 600) << event;
  EXPECT_THAT(event, ::testing::HasSubstr("attempt=1")) << event;
  EXPECT_THAT(event, ::testing::HasSubstr(R"({"Name":"kai","Level":1,"Health":50})")) << event;
  TakeReports();
}

}  // namespace
}  // namespace zavudu::testing
