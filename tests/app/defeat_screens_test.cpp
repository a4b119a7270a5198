#include <functional>
#include <string>

#include "core/context/context.h"
#include "engine/files/files.h"
#include "engine/files/journal.h"
#include "engine/input/input.h"
#include "engine/loop/engine.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/input/hit_test.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/contracts/contract_data.h"
#include "gameplay/contracts/contract_levels_provider.h"
#include "gameplay/heroes/heroes_data_provider.h"
#include "gameplay/heroes/marlo_level_services.h"
#include "gameplay/levels/campaign_levels_provider.h"
#include "gameplay/levels/levels_provider.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/mobs/player_mob_holder.h"
#include "gameplay/outcome/win_lose_status_tracker.h"
#include "gameplay/scene/level_scene_controller.h"
#include "gameplay/shooting/physics_controller.h"
#include "gameplay/shooting/shooting_controller.h"
#include "gameplay/states/game_state_manager.h"
#include "gameplay/stats/stat_model.h"
#include "meta/contracts/contract_take_rule.h"
#include "meta/energy/player_energy_controller.h"
#include "meta/menu/main_ui_model.h"
#include "model/commands/shared_commands_manager.h"
#include "model/money/money_commands.h"
#include "model/schema/campaign_models.h"
#include "model/store/shared_model_manager.h"
#include "services/ads/ad_placeholder_view.h"
#include "shop/ads/tickets_rewarded_button.h"
#include "shop/header/ui_header_resources_controller.h"
#include "support/app/game_test.h"
#include "support/engine/touches.h"
#include "tables/battle/weapon_tables.h"
#include "tables/ids/economy_ids.h"
#include "tables/levels/chapter_tables.h"
#include "ui/battle/chapters/ui_chapter_progress.h"
#include "ui/battle/chapters/ui_chapters_map.h"
#include "ui/battle/failed/ui_level_failed.h"
#include "ui/battle/failed/ui_marlo_level_failed.h"
#include "ui/battle/heroes/ui_hero_panel.h"
#include "ui/battle/heroes/ui_hero_selection.h"
#include "ui/battle/waves/ui_wave_countdown.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/screen_views.h"
#include "ui/framework/ui_texts.h"
#include "ui/framework/views.h"
#include "ui/framework/windows/windows_manager.h"

namespace zavudu::testing {
namespace {

/// The real game from an empty data folder, where the player dies in a wave: each level type shows
/// its own defeat screen.
class DefeatScreensTest : public GameTest {
 protected:
  /// With ZAVUDU_SHOTS naming a folder, draws the screen there as defeat-NAME.png.
  void Shot(const std::string& name) { SaveShot("defeat-" + name); }

  /// An enemy of the wave shoots the player dead, and the tree comes to the end screen.
  void Die() {
    const auto mobs = Root().TryFindServiceDebug<MobsManager>();
    ASSERT_TRUE(LetAnEnemyKillThePlayer());
    ASSERT_TRUE(StepUntil([&] { return mobs->Player()->IsDead(); }, 300));
  }

  int32_t HeaderState() {
    const auto manager = Root().TryFindServiceDebug<UIManager>();
    const auto header = manager ? manager->TryGetElement<UIHeaderResourcesController>() : nullptr;
    return header && header->CurrentState() ? header->CurrentState()->Id : 0;
  }

  /// Whether the level's UI manager holds a `T`.
  template <class T>
  bool Holds() {
    const auto manager = Root().TryFindServiceDebug<UIManager>();
    return manager && manager->TryGetElement<T>();
  }
  /// The level holds the defeat screen `T` and not the other one.
  template <class T, class Other>
  void ExpectOnlyDefeatScreen() {
    EXPECT_TRUE(Holds<T>());
    EXPECT_FALSE(Holds<Other>()) << "one defeat screen, not two";
  }

  static bool Shown(const engine::Component* view) {
    return view && view->Object().ActiveInHierarchy();
  }

  /// How many times the journal holds the end of a wave reported.
  static int StageReports() {
    const std::string journal = engine::Get<engine::Journal>().Read();
    int count = 0;
    for (size_t at = journal.find("event core_stage"); at != std::string::npos;
         at = journal.find("event core_stage", at + 1))
      ++count;
    return count;
  }

  /// Closes the game and starts it again on a wave that was lost: the wave's defeat comes back at
  /// once, with no countdown to a fight that will not come nor a boss watched getting away, and is
  /// not reported again. Returns once `shown` holds.
  void RelaunchOntoTheDefeat(const std::function<bool()>& shown) {
    const int reports = StageReports();
    ASSERT_GE(reports, 1) << "the loss was reported as it happened";
    RelaunchGame();
    bool countdown = false;
    ASSERT_TRUE(StepUntil(
        [&] {
          countdown = countdown || Shown(engine::FindComponent<UIWaveCountdownHierarchy>());
          const auto states = Root().TryFindServiceDebug<GameStateManager>();
          return states && states->GetProgress() == LevelProgress::EndScreen;
        },
        600));
    EXPECT_FALSE(countdown) << "no countdown before the defeat";
    EXPECT_TRUE(StepUntil(shown, 60)) << "the defeat shows within a second";
    StepSeconds(1);
    EXPECT_EQ(StageReports(), reports) << "the loss is reported once";
  }

  /// Lets the hero fall and waits for the defeat screen with its button to give the stage up
  /// ready for a tap; null when it never comes.
  UIMarloLevelFailedHierarchy* DieAndWaitToGiveUp() {
    Die();
    UIMarloLevelFailedHierarchy* failed = nullptr;
    const bool ready = StepUntil([&] {
      failed = engine::FindComponent<UIMarloLevelFailedHierarchy>();
      return Shown(failed) && failed->fadedButton &&
             engine::TouchPointOf(*failed->fadedButton->Button);
    });
    return ready ? failed : nullptr;
  }

  /// The plain defeat screen of the template, shown or not.
  static UILevelFailedHierarchy* PlainScreen() {
    for (UILevelFailedHierarchy* view : engine::FindComponents<UILevelFailedHierarchy>())
      if (view->Object().Name() == "LevelFailed") return view;
    return nullptr;
  }
};

// A campaign wave lost shows only the screen with the chapter's hero, greyed as dead, with his
// level; the header shows what a lost wave can spend. Giving the stage up then brings the map,
// which shows the lost wave in the lost colour once.
TEST_F(DefeatScreensTest, ALostCampaignWaveShowsTheFallenHeroAndTheMapShowsTheLostWave) {
  StartAndPlay();
  UIMarloLevelFailedHierarchy* failed = DieAndWaitToGiveUp();
  ASSERT_TRUE(failed);
  EXPECT_FALSE(Shown(PlainScreen())) << "one defeat screen, not two";
  ExpectOnlyDefeatScreen<UIMarloLevelFailedController, UILevelFailedController>();
  ASSERT_FALSE(failed->heroes.empty());
  const UIHeroPanelHierarchy& hero = *failed->heroes.front();
  EXPECT_FALSE(hero.heroName->GetText().empty());
  EXPECT_NE(hero.heroLevel->GetText().find('1'), std::string::npos) << hero.heroLevel->GetText();
  EXPECT_EQ(hero.art->GetMaterial(), GrayscaleMaterial()) << "the dead hero is grey";
  EXPECT_TRUE(hero.dead->Enabled());
  EXPECT_EQ(HeaderState(), HeaderResourcesStateEnum::WaveLose);

  engine::testing::Tap(*failed->fadedButton->Button);
  UIChaptersMapHierarchy* map = nullptr;
  ASSERT_TRUE(
      StepUntil([&] { return Shown(map = engine::FindComponent<UIChaptersMapHierarchy>()); }));
  Step();
  EXPECT_EQ(map->progress->sectors[0]->image->GetColor(), map->lostWavesColor);
  EXPECT_EQ(Permanent()->GetSharedObject<MarloDataProvider>()->LostStageProgress, 0)
      << "the lost waves play once";
  StepSeconds(2);
  EXPECT_EQ(map->progress->sectors[0]->image->GetColor(), map->progress->colorScheme.future);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// A hero revived once in a stage goes on with the wave as it was, and who falls again is shown
// down as before, with a note in his revival's place that says it is spent, and leaving the stage
// as the one way on.
TEST_F(DefeatScreensTest, AHeroWhoFallsAgainAfterHisRevivalIsToldItIsSpent) {
  StartAndPlay();
  // The screen once the button that it must offer can be tapped: the revival, or leaving.
  const auto failedScreen = [&](bool withRestore) -> UIMarloLevelFailedHierarchy* {
    UIMarloLevelFailedHierarchy* failed = nullptr;
    const auto button = [&]() -> engine::Button* {
      if (!Shown(failed)) return nullptr;
      if (withRestore) return failed->restoreButton ? failed->restoreButton->Button.Get() : nullptr;
      return failed->mainButton ? failed->mainButton->Button.Get() : nullptr;
    };
    const bool shown = StepUntil([&] {
      failed = engine::FindComponent<UIMarloLevelFailedHierarchy>();
      return button() && engine::TouchPointOf(*button());
    });
    return shown ? failed : nullptr;
  };
  // An enemy hurt before the fall.
  const auto mobs = Root().TryFindServiceDebug<MobsManager>();
  ASSERT_FALSE(mobs->EnemyMobs().empty());
  const auto hurt = mobs->EnemyMobs().front()->Health();
  ASSERT_TRUE(hurt);
  hurt->SetValue(1);
  Die();
  UIMarloLevelFailedHierarchy* failed = failedScreen(true);
  ASSERT_TRUE(failed) << "the first fall offers the revival";
  EXPECT_FALSE(Shown(failed->noRestoreNote.Get()));
  EXPECT_FALSE(Shown(failed->restartNote.Get())) << "the revival goes on with the wave";
  Permanent()->GetSharedObject<ISharedCommandsManager>()->Add(
      AddMoneyCommand{.Id = ZavuduRewardsContentMoney::Tickets, .Value = 1});
  Step(2);
  engine::testing::Tap(*failed->restoreButton->Button);
  ASSERT_TRUE(PlayUntil([&] { return Playing(); }, 600));
  EXPECT_EQ(hurt->Value(), 1) << "the enemy hurt before the fall is as hurt after it";
  StepSeconds(1);

  Die();
  ASSERT_TRUE(failed = failedScreen(false));
  StepSeconds(1);
  Shot("revive-used");
  EXPECT_FALSE(Shown(failed->restoreButton.Get()));
  EXPECT_FALSE(Shown(failed->fadedButton.Get()));
  EXPECT_TRUE(Shown(failed->noRestoreNote.Get()));
  EXPECT_EQ(failed->noRestoreNote->GetText(), UiText("UI_HeroRestore_Used"));
  EXPECT_EQ(failed->mainButton->Label->GetText(), UiText("UI_HeroesSelection_LoseProgress"));
  const UIHeroPanelHierarchy& hero = *failed->heroes.front();
  EXPECT_EQ(hero.art->GetMaterial(), GrayscaleMaterial()) << "the hero is grey as the first time";
  EXPECT_TRUE(hero.dead->Enabled());
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// The revival sits where the aim button was, and the taps of the fight go on as the hero falls:
// none of them spends it. A finger held on the aim button through the fall and lifted on the
// revival once it can be pressed clicks nothing, nor do fresh taps on it while the screen comes
// in; they reach nothing behind it either. A tap once it has come in shows the revival's ad.
TEST_F(DefeatScreensTest, TapsOfTheFightAsTheHeroFallsSpendNoRevival) {
  StartAndPlay();
  StepSeconds(1);
  const auto aim = engine::FindComponent<UIAimButtonHierarchy>();
  ASSERT_TRUE(aim && aim->Button && engine::TouchPointOf(*aim->Button));
  engine::Input& input = engine::Get<engine::Input>();
  constexpr int kHeld = 1;
  input.PressTouch(kHeld, *engine::TouchPointOf(*aim->Button));
  Die();
  UIMarloLevelFailedHierarchy* failed = nullptr;
  ASSERT_TRUE(StepUntil([&] {
    failed = engine::FindComponent<UIMarloLevelFailedHierarchy>();
    return Shown(failed) && failed->restoreButton && Shown(failed->restoreButton.Get());
  }));
  const engine::Button& revive = *failed->restoreButton->Button;
  const engine::Vec2 middle = engine::RectTransform::Of(revive.Object()).WorldRect().Center();
  const auto ad = [] { return engine::FindComponent<AdPlaceholderView>(); };
  // A tap every tenth of a second through the first two thirds of a second.
  for (int tap = 1; tap <= 5; ++tap) {
    engine::testing::Tap(middle);
    EXPECT_FALSE(ad()) << "tap " << tap << " on the screen as it came showed the ad";
    EXPECT_FALSE(engine::TouchPointOf(revive)) << "in reach at tap " << tap;
    StepSeconds(0.1f);
  }
  ASSERT_TRUE(StepUntil([&] { return engine::TouchPointOf(revive).has_value(); }, 60))
      << "the revival comes within reach";
  input.MoveTouch(kHeld, *engine::TouchPointOf(revive));
  Step();
  input.ReleaseTouch(kHeld);
  StepSeconds(1);
  EXPECT_FALSE(ad()) << "the finger held from the fight clicked the revival";
  EXPECT_TRUE(Shown(failed)) << "the screen stays";
  EXPECT_TRUE(Root().TryFindServiceDebug<MobsManager>()->Player()->IsDead());

  engine::testing::Tap(revive);
  EXPECT_TRUE(StepUntil([&] { return ad() != nullptr; }, 300)) << "a fresh tap shows the ad";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// A contract level lost shows only the plain defeat screen: continuing for an ad, offered from the
// third campaign level on, starting again, and the way back to the campaign on the contracts list.
TEST_F(DefeatScreensTest, ALostContractLevelShowsOnlyThePlainScreenWithItsContinue) {
  StartAndPlay();
  CampaignLevelsProvider::SetLevelsComplete(*Permanent(), 5);
  const auto contracts = [this] { return Permanent()->GetSharedObject<ContractLevelsProvider>(); };
  RelaunchGame();
  ASSERT_TRUE(PlayUntil([&] { return Playing() && contracts()->Contracts(); }));
  int32_t slot = 0;
  for (const auto& [id, contract] : *contracts()->Contracts())
    if (!slot && !contract.isLevelRequired && !contract.NeedItem()) slot = id;
  ASSERT_NE(slot, 0);
  const auto player = [this] { return Root().TryFindServiceDebug<MobsManager>()->Player(); };
  TakeContract(*player()->GetContext(), *contracts()->FindContract(slot));
  ASSERT_TRUE(PlayUntil([&] {
    const auto scene = Root().TryFindServiceDebug<LevelSceneController>();
    return Playing() && scene && scene->levelArgs.type == GameStateEnum::Contract;
  }));
  Die();
  UILevelFailedHierarchy* failed = nullptr;
  ASSERT_TRUE(StepUntil([&] {
    failed = PlainScreen();
    return Shown(failed) && failed->continueButton &&
           engine::TouchPointOf(*failed->continueButton->Button);
  }));
  EXPECT_FALSE(Shown(engine::FindComponent<UIMarloLevelFailedHierarchy>()))
      << "the hero's screen is the campaign's";
  ExpectOnlyDefeatScreen<UILevelFailedController, UIMarloLevelFailedController>();
  StepSeconds(1);
  Shot("contract");
  EXPECT_EQ(failed->continueButton->Label->GetText(), "Continue");

  // Its back button, which the back key presses, returns to the campaign on the contracts list.
  const auto back = engine::FindComponent<UILevelCompleteBackHierarchy>();
  ASSERT_TRUE(back && back->backButton && engine::TouchPointOf(*back->backButton));
  engine::Input& input = engine::Get<engine::Input>();
  input.SetKey(engine::Key::Escape, true);
  Step();
  input.SetKey(engine::Key::Escape, false);
  ASSERT_TRUE(PlayUntil([&] {
    const auto scene = Root().TryFindServiceDebug<LevelSceneController>();
    return scene && scene->levelArgs.type == GameStateEnum::Campaign;
  }));
  StepSeconds(1);
  EXPECT_EQ(Permanent()->GetSharedObject<MainUiModel>()->currentTab.Get(),
            MainUiModel::Tab::Contracts);
  EXPECT_FALSE(Playing()) << "the campaign's wave waits behind the list";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// A chapter without heroes is played on the campaign's own screens: its level lost shows only the
// plain screen, without the contracts' way back, whose Continue plays an ad, sends "resurrect" and
// brings the level back with full health; the level then plays on to its win.
TEST_F(DefeatScreensTest, ALostLevelOfAChapterWithoutHeroesContinuesOnThePlainScreen) {
  StartAndPlay();
  const auto provider = Root().TryFindServiceDebug<CampaignLevelsProvider>();
  ASSERT_TRUE(provider);
  int32_t plain = 0;
  while (plain < 100 && IsHeroLineLevel(provider->GetAbsoluteLevelArgs(plain))) ++plain;
  ASSERT_LT(plain, 100) << "the content has a chapter without heroes";
  CampaignLevelsProvider::SetLevelsComplete(*Permanent(), plain);
  RelaunchGame();
  const auto scene = [this] { return Root().TryFindServiceDebug<LevelSceneController>(); };
  ASSERT_TRUE(PlayUntil([&] { return Playing() && scene(); }));
  ASSERT_EQ(scene()->levelArgs.type, GameStateEnum::Campaign);
  ASSERT_FALSE(IsHeroLineLevel(scene()->levelArgs));
  EXPECT_FALSE(engine::FindComponent<UIChaptersMapHierarchy>()) << "no hero to choose";
  // The offer that opens as this level starts is declined.
  StepSeconds(1);
  const auto windows = Root().TryFindServiceDebug<WindowsManager>();
  while (windows->CurrentWindow() != 0) windows->CloseWindow();

  Die();
  UILevelFailedHierarchy* failed = nullptr;
  ASSERT_TRUE(StepUntil([&] {
    failed = PlainScreen();
    return Shown(failed) && failed->continueButton &&
           engine::TouchPointOf(*failed->continueButton->Button);
  }));
  EXPECT_FALSE(Shown(engine::FindComponent<UIMarloLevelFailedHierarchy>())) << "one screen";
  ExpectOnlyDefeatScreen<UILevelFailedController, UIMarloLevelFailedController>();
  StepSeconds(1);
  Shot("campaign");
  EXPECT_EQ(failed->continueButton->Label->GetText(), "Continue");
  const auto back = engine::FindComponent<UILevelCompleteBackHierarchy>();
  EXPECT_FALSE(back && Shown(back->backButton.Get())) << "the way back is the contracts'";

  const auto resurrections = [] {
    const std::string journal = engine::Get<engine::Journal>().Read();
    int count = 0;
    for (size_t at = journal.find("event resurrect"); at != std::string::npos;
         at = journal.find("event resurrect", at + 1))
      ++count;
    return count;
  };
  const int before = resurrections();
  engine::testing::Tap(*failed->continueButton->Button);
  // The ad's placeholder plays for three seconds, then pays.
  StepSeconds(4);
  const auto player = [this] { return Root().TryFindServiceDebug<MobsManager>()->Player(); };
  ASSERT_TRUE(PlayUntil([&] { return Playing(); }, 600));
  EXPECT_FALSE(player()->IsDead());
  EXPECT_EQ(player()->Progress(), 1) << "continued with full health";
  EXPECT_EQ(resurrections(), before + 1);
  EXPECT_FALSE(Shown(PlainScreen()));

  const auto campaign =
      Permanent()->GetSharedObject<ISharedModelManager>()->GetNode<ZavuduCampaignSharedModel>();
  engine::Control* claim = KillUntilTheClaim();
  ASSERT_TRUE(claim);
  engine::testing::Tap(*claim);
  EXPECT_TRUE(StepUntil([&] { return campaign->TotalLevelsComplete() == plain + 1; }));
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// A hero that fell stays fallen: closing the game on its defeat screen and starting again brings
// the same screen back at once, whose revive says that the wave, loaded afresh, starts over; only a
// restore gives the hero its health again.
TEST_F(DefeatScreensTest, AHeroThatFellBeforeTheGameClosedIsStillFallenWhenItOpens) {
  StartAndPlay();
  Die();
  const auto revivable = [] {
    const auto failed = engine::FindComponent<UIMarloLevelFailedHierarchy>();
    return Shown(failed) && failed->restoreButton &&
           engine::TouchPointOf(*failed->restoreButton->Button);
  };
  const auto failedScreen = [&] {
    EXPECT_TRUE(StepUntil(revivable));
    return engine::FindComponent<UIMarloLevelFailedHierarchy>();
  };
  ASSERT_TRUE(failedScreen());
  const auto player = [this] { return Root().TryFindServiceDebug<MobsManager>()->Player(); };

  RelaunchOntoTheDefeat(revivable);
  ASSERT_FALSE(PlayUntil([&] { return Playing(); }, 600)) << "no new life";
  UIMarloLevelFailedHierarchy* failed = failedScreen();
  ASSERT_TRUE(failed);
  EXPECT_TRUE(player()->IsDead());
  EXPECT_TRUE(failed->heroes.front()->dead->Enabled());
  Shot("reopened-revive");
  EXPECT_TRUE(Shown(failed->restartNote.Get())) << "the wave was loaded afresh";
  EXPECT_EQ(failed->restartNote->GetText(), UiText("UI_HeroRestore_WaveStartsOver"));

  Permanent()->GetSharedObject<ISharedCommandsManager>()->Add(
      AddMoneyCommand{.Id = ZavuduRewardsContentMoney::Tickets, .Value = 1});
  Step(2);
  engine::testing::Tap(*failed->restoreButton->Button);
  ASSERT_TRUE(PlayUntil([&] { return Playing(); }, 600));
  EXPECT_EQ(player()->Progress(), 1) << "restored to full health";
  EXPECT_FALSE(Root().TryFindServiceDebug<WinLoseStatusTracker>()->Reopened())
      << "played on, its next defeat is a new one";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// A wave lost to a boss that got away says so, with the hero standing and a note where the revive
// would be; closing the game there and starting again brings the same defeat back at once, not a
// new try at the boss, until the stage is given up, which starts it again from its first wave.
TEST_F(DefeatScreensTest, ABossThatGotAwayBeforeTheGameClosedHasStillGotAwayWhenItOpens) {
  StartAndPlay();
  CampaignLevelsProvider::SetLevelsComplete(*Permanent(), 3);
  RelaunchGame();
  ASSERT_TRUE(PlayUntil([&] { return Playing(); }));
  StepSeconds(1);
  const auto windows = Root().TryFindServiceDebug<WindowsManager>();
  while (windows->CurrentWindow() != 0) windows->CloseWindow();
  const auto states = Permanent()->GetSharedObject<GameStateManager>();
  const auto player = [this] { return Root().TryFindServiceDebug<MobsManager>()->Player(); };
  Root().TryFindServiceDebug<ShootingController>()->Shoot();
  ASSERT_TRUE(StepUntil(
      [&] {
        const auto health = player()->Health();
        health->SetValue(health->InitialValue() / 2);
        return states->GetProgress() == LevelProgress::EndScreen;
      },
      60 * 170));
  ASSERT_EQ(states->GetEnd(), EndScreenType::BossExit);
  const auto leaveButton = [this]() -> engine::Button* {
    const auto failed = engine::FindComponent<UIMarloLevelFailedHierarchy>();
    if (!Shown(failed) || !failed->fadedButton) return nullptr;
    engine::Button* button = failed->fadedButton->Button.Get();
    return button && engine::TouchPointOf(*button) ? button : nullptr;
  };
  const auto expectTheEscape = [&](const std::string& when) {
    ASSERT_TRUE(StepUntil([&] { return leaveButton() != nullptr; }, 600)) << when;
    const auto failed = engine::FindComponent<UIMarloLevelFailedHierarchy>();
    EXPECT_EQ(failed->selectionTitle->GetText(), UiText("UI_LevelFailed_BossExit")) << when;
    EXPECT_FALSE(Shown(failed->restoreButton.Get())) << when;
    EXPECT_TRUE(Shown(failed->noRestoreNote.Get())) << when;
    EXPECT_EQ(failed->noRestoreNote->GetText(), UiText("UI_HeroRestore_BossExit")) << when;
    EXPECT_FALSE(failed->heroes.front()->dead->Enabled()) << when << ": the hero still stands";
  };
  expectTheEscape("as the boss gets away");
  Shot("boss-away");

  RelaunchOntoTheDefeat([&] { return leaveButton() != nullptr; });
  ASSERT_FALSE(PlayUntil([&] { return Playing(); }, 600)) << "no new try at the boss";
  expectTheEscape("after a restart");
  Shot("boss-away-reopened");
  engine::testing::Tap(*leaveButton());
  ASSERT_TRUE(PlayUntil([&] {
    const auto scene = Root().TryFindServiceDebug<LevelSceneController>();
    return Playing() && scene && scene->levelArgs.levelIndex == 0;
  })) << "the stage starts again from its first wave";
  RelaunchGame();
  ASSERT_TRUE(PlayUntil([&] { return Playing(); })) << "given up, the escape is forgotten";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// A hero who falls in a wave seen through his own eyes (the pistols' waves) has fallen as in any
// other wave: his screen shows him down, with his revival for an ad, which brings him back.
TEST_F(DefeatScreensTest, AHeroWhoFallsInAFirstPersonWaveCanBeRevived) {
  StartAndPlay();
  const auto provider = Root().TryFindServiceDebug<CampaignLevelsProvider>();
  int32_t level = 0;
  const auto firstPerson = [&](int32_t index) {
    const LevelArgs args = provider->GetAbsoluteLevelArgs(index);
    const auto weapon = args.sceneEntry ? args.sceneEntry->WeaponType.Entry() : nullptr;
    return IsHeroLineLevel(args) && weapon && weapon->TechTitle == "pistols";
  };
  while (level < 100 && !firstPerson(level)) ++level;
  ASSERT_LT(level, 100) << "a wave of the hero line is played with pistols";
  CampaignLevelsProvider::SetLevelsComplete(*Permanent(), level);
  RelaunchGame();
  const auto mobs = [this] { return Root().TryFindServiceDebug<MobsManager>(); };
  ASSERT_TRUE(PlayUntil([&] { return Playing() && mobs()->Player()->IsMobLoaded; }));
  ASSERT_TRUE(Root().TryFindServiceDebug<PlayerMobHolder>()->FirstPersonScene());
  StepSeconds(1);
  Ref<WindowsManager> windows = Root().TryFindServiceDebug<WindowsManager>();
  while (windows->CurrentWindow() != 0) windows->CloseWindow();
  // The stage's hero, chosen as its first wave would have had the player choose him, carries the
  // wave from its start.
  const auto heroes = mobs()->context->GetSharedObject<HeroesDataProvider>();
  const std::vector<HeroData> chapter = heroes->GetCurrentChapterHeroes();
  ASSERT_FALSE(chapter.empty());
  heroes->SelectHero(chapter.front().entry.Id(), false);
  const Ref<PlayerMobController> before(mobs()->Player());
  Permanent()->GetSharedObject<GameStateManager>()->SetProgress(LevelProgress::Complete);
  ASSERT_TRUE(PlayUntil([&] { return !before && Playing() && mobs()->Player()->IsMobLoaded; }));
  StepSeconds(1);
  windows = Root().TryFindServiceDebug<WindowsManager>();
  while (windows->CurrentWindow() != 0) windows->CloseWindow();

  Die();
  UIMarloLevelFailedHierarchy* failed = nullptr;
  const auto revivable = [&] {
    failed = engine::FindComponent<UIMarloLevelFailedHierarchy>();
    return Shown(failed) && failed->restoreButton &&
           engine::TouchPointOf(*failed->restoreButton->Button);
  };
  ASSERT_TRUE(
      StepUntil([&] { return Shown(engine::FindComponent<UIMarloLevelFailedHierarchy>()); }));
  StepSeconds(1);
  Shot("first-person");
  ASSERT_TRUE(revivable()) << "the revival is offered";
  EXPECT_TRUE(failed->heroes.front()->dead->Enabled()) << "the hero is shown down";

  Permanent()->GetSharedObject<ISharedCommandsManager>()->Add(
      AddMoneyCommand{.Id = ZavuduRewardsContentMoney::Tickets, .Value = 1});
  Step(2);
  engine::testing::Tap(*failed->restoreButton->Button);
  ASSERT_TRUE(PlayUntil([&] { return Playing(); }, 600));
  EXPECT_EQ(mobs()->Player()->Progress(), 1) << "revived with full health";
  StepSeconds(1);
  Shot("first-person-revived");
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// The map's wave line reads the stage's own progress. A stage given up at its second wave starts
// again at its first; the lost waves' animation, cut short by a tab, and a contract played
// meanwhile, whose waves the level in play counts, leave the line as it is.
TEST_F(DefeatScreensTest, TheMapsWaveLineShowsTheStagesOwnProgressAfterAContract) {
  StartAndPlay();
  PlayOnFrom(5);
  UIMarloLevelFailedHierarchy* failed = DieAndWaitToGiveUp();
  ASSERT_TRUE(failed);
  engine::testing::Tap(*failed->fadedButton->Button);
  ASSERT_TRUE(StepUntil([] { return Shown(engine::FindComponent<UIChaptersMapHierarchy>()); }));
  TapTab(MainUiModel::Tab::Contracts);
  const auto contracts = Permanent()->GetSharedObject<ContractLevelsProvider>();
  ContractData* contract = contracts->FindContract(FirstPlainContract());
  ASSERT_TRUE(contract);
  TakeContract(*Permanent(), *contract);
  const auto scene = [this] { return Root().TryFindServiceDebug<LevelSceneController>(); };
  for (int wave = 0; wave < contract->LevelsCount(); ++wave) {
    ASSERT_TRUE(PlayUntil([&] {
      return Playing() && scene() && scene()->levelArgs.type == GameStateEnum::Contract &&
             scene()->levelArgs.levelIndex == wave;
    }));
    engine::Control* claim = KillUntilTheClaim();
    ASSERT_TRUE(claim);
    engine::testing::Tap(*claim);
  }
  ASSERT_TRUE(StepUntil(
      [&] { return scene() && scene()->levelArgs.type == GameStateEnum::Campaign; }, 1800));
  StepSeconds(2);
  PressBack();
  const UIChaptersMapHierarchy* map = engine::FindComponent<UIChaptersMapHierarchy>();
  ASSERT_TRUE(Shown(map)) << "the contracts list gives the map back";
  SaveShot("wave-line-after-contract");
  const LevelArgs stage = Permanent()->GetSharedObject<CampaignLevelsProvider>()->GetActualLevel();
  ASSERT_EQ(stage.chapterNumber, 2);
  ASSERT_EQ(stage.levelIndex, 0) << "the stage given up starts again at its first wave";
  const UIChapterProgressHierarchy& line = *map->progress;
  for (size_t i = 0; i < line.sectors.size(); ++i) {
    EXPECT_EQ(line.sectors[i]->image->GetColor(),
              i == 0 ? line.colorScheme.current : line.colorScheme.future)
        << "wave " << i + 1;
  }
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// The map that a lost stage was given up onto takes the first tap on its play button: the stage's
// entry is paid and the map goes, as on any other visit.
TEST_F(DefeatScreensTest, TheMapAfterAGivenUpStagePlaysOnTheFirstTap) {
  // In a landscape window, as the desktop's player had it.
  engine::Engine::Current().SetScreen({1000, 600});
  StartAndPlay();
  CampaignLevelsProvider::SetLevelsComplete(*Permanent(), 4);
  RelaunchGame();
  engine::Engine::Current().SetScreen({1000, 600});
  bool backed = false;
  ASSERT_TRUE(PlayUntil([&] {
    const auto hero = engine::FindComponent<UIHeroSelectionHierarchy>();
    if (!backed && Shown(hero) && hero->playButton &&
        engine::TouchPointOf(*hero->playButton->Button)) {
      backed = true;
      PressBack();
    }
    if (backed) PassTheScreensBefore();
    return Playing();
  }));
  EXPECT_TRUE(backed);
  UIMarloLevelFailedHierarchy* failed = DieAndWaitToGiveUp();
  ASSERT_TRUE(failed);
  PressBack();
  UIChaptersMapHierarchy* map = nullptr;
  ASSERT_TRUE(StepUntil([&] {
    map = engine::FindComponent<UIChaptersMapHierarchy>();
    return Shown(map) && map->playButton && engine::TouchPointOf(*map->playButton->Button);
  }));
  const auto energy = [this] {
    return Root().TryFindServiceDebug<PlayerEnergyController>()->GetEnergyAmount();
  };
  Shot("map-after-leaving");
  const int32_t before = energy();
  ASSERT_TRUE(engine::TouchPointOf(*map->playButton->Button));
  // A finger's tap, as a mouse gives it: down for a few frames.
  engine::Input& input = engine::Get<engine::Input>();
  input.PressTouch(0, *engine::TouchPointOf(*map->playButton->Button));
  StepSeconds(0.12f);
  input.ReleaseTouch(0);
  EXPECT_TRUE(StepUntil([&] { return !Shown(map); }, 120)) << "the map goes within 2 s";
  EXPECT_EQ(energy(), before - 1) << "the tap paid the entry";
  Shot("after-first-play-tap");
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

}  // namespace
}  // namespace zavudu::testing

namespace zavudu::testing {
namespace {

/// How the player leaves a defeat for the map, and how long the game's frames run meanwhile.
struct LeavingTheDefeat {
  bool byBackKey = false;
  /// A software-drawn window runs a few frames a second, where a mouse's click is pressed and let
  /// go within one frame.
  double frameSeconds = 1.0 / 60;
  /// The finger holds the aim button as the hero falls, and lifts only on the map.
  bool heldThroughTheDefeat = false;
};

class TabsAfterADefeatTest : public DefeatScreensTest,
                             public ::testing::WithParamInterface<LeavingTheDefeat> {};

// The map that a lost stage was given up onto takes the first tap on the armory's tab, whether the
// defeat was left by a finger on its button or by the back key, in quick frames and in slow ones,
// and after a finger that held the scope up as the hero fell lifts on the map: the stage's second
// wave after a relaunch, as the desktop's player had it.
TEST_P(TabsAfterADefeatTest, TheArmorysTabOpensOnTheFirstTap) {
  ASSERT_NO_FATAL_FAILURE(StartAndPlay());
  ASSERT_NO_FATAL_FAILURE(PlayOnFrom(5));
  clock_.SetFrameSeconds(GetParam().frameSeconds);
  engine::Input& input = engine::Get<engine::Input>();
  // A finger's tap: down for a few frames, or within one frame in slow ones.
  const auto tap = [this, &input](engine::Vec2 point) {
    input.PressTouch(0, point);
    if (GetParam().frameSeconds < 0.1) StepSeconds(0.12f);
    input.ReleaseTouch(0);
    Step();
  };
  if (GetParam().heldThroughTheDefeat) {
    ASSERT_TRUE(StepUntil([] { return AimButton() != nullptr; }));
    input.PressTouch(0, *engine::TouchPointOf(*AimButton()));
    StepSeconds(1);
  }
  UIMarloLevelFailedHierarchy* failed = DieAndWaitToGiveUp();
  ASSERT_TRUE(failed);
  if (GetParam().byBackKey) {
    PressBack();
  } else {
    tap(*engine::TouchPointOf(*failed->fadedButton->Button));
  }
  Ref<engine::Button> armory;
  ASSERT_TRUE(StepUntil([&] {
    const auto map = engine::FindComponent<UIChaptersMapHierarchy>();
    return Shown(map) && (armory = TabButton(MainUiModel::Tab::Inventory));
  }));
  if (GetParam().heldThroughTheDefeat) {
    input.ReleaseTouch(0);
    Step();
  }
  const auto model = Permanent()->GetSharedObject<MainUiModel>();
  tap(*engine::TouchPointOf(*armory));
  EXPECT_TRUE(StepUntil([&] { return model->currentTab.Value() == MainUiModel::Tab::Inventory; },
                        static_cast<int>(1 / GetParam().frameSeconds)))
      << "the armory opens within a second";
  StepSeconds(1);
  EXPECT_EQ(model->currentTab.Value(), MainUiModel::Tab::Inventory) << "and stays open";
  clock_.SetFrameSeconds(1.0 / 60);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TabsAfterADefeatTest,
    ::testing::Values(LeavingTheDefeat{.byBackKey = false}, LeavingTheDefeat{.byBackKey = true},
                      LeavingTheDefeat{.byBackKey = true, .frameSeconds = 0.3},
                      LeavingTheDefeat{.byBackKey = true, .heldThroughTheDefeat = true}),
    [](const auto& info) {
      const std::string way = info.param.byBackKey ? "ByBackKey" : "ByFinger";
      return way + (info.param.frameSeconds > 0.1 ? "InSlowFrames" : "") +
             (info.param.heldThroughTheDefeat ? "AfterAHeldFinger" : "");
    });

}  // namespace
}  // namespace zavudu::testing
