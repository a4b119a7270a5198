#include <string>
#include <utility>

#include "engine/input/input.h"
#include "engine/loop/engine.h"
#include "engine/loop/time.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/input/hit_test.h"
#include "gameplay/aiming/shooting_camera_controller.h"
#include "gameplay/contracts/contract_data.h"
#include "gameplay/heroes/marlo_level_services.h"
#include "gameplay/levels/campaign_levels_provider.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/scene/level_scene_controller.h"
#include "gameplay/shooting/physics_controller.h"
#include "gameplay/states/game_state_manager.h"
#include "gameplay/stats/stat_model.h"
#include "meta/city/ui_city_album_hierarchy.h"
#include "meta/energy/energy_commands.h"
#include "meta/energy/player_energy_controller.h"
#include "meta/inventory/ui_inventory_controller.h"
#include "meta/invite/ui_invite_views.h"
#include "meta/items/item_window_views.h"
#include "meta/menu/main_ui_model.h"
#include "meta/menu/ui_main_menu_hierarchy.h"
#include "model/commands/shared_commands_manager.h"
#include "model/schema/campaign_models.h"
#include "model/store/shared_model_manager.h"
#include "services/ads/ad_placeholder_view.h"
#include "services/ads/ads_game_controller.h"
#include "support/app/game_test.h"
#include "support/engine/touches.h"
#include "ui/battle/chapters/ui_chapter_progress.h"
#include "ui/battle/chapters/ui_chapters_map.h"
#include "ui/battle/chapters/ui_chapters_map_scroll.h"
#include "ui/battle/chests/ui_three_chests.h"
#include "ui/battle/chests/ui_three_chests_item.h"
#include "ui/battle/failed/ui_marlo_level_failed.h"
#include "ui/battle/heroes/ui_hero_selection.h"
#include "ui/battle/result/ui_wave_complete.h"
#include "ui/battle/waves/ui_wave_countdown.h"
#include "ui/framework/consent/gdpr_controller.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/screen_views.h"
#include "ui/framework/ui_names.h"
#include "ui/framework/views.h"
#include "ui/framework/windows/ui_game_options_window.h"
#include "ui/framework/windows/windows_manager.h"

// The phone's back key on the screens of a first hour that the battle's own tests leave: the
// consent, the chapters map, the defeat and won screens of a wave, the countdown, the options over
// a battle and an ad, played by touches and the key. Each press takes one step, where it is made.

namespace zavudu::testing {
namespace {

using Tab = MainUiModel::Tab;

class BackKeyTourTest : public GameTest {
 protected:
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

  /// The defeat screen's leave button, once a finger could press it.
  static engine::Button* LeaveButton() {
    const auto failed = engine::FindComponent<UIMarloLevelFailedHierarchy>();
    if (!Shown(failed)) return nullptr;
    for (const auto& button : {failed->fadedButton, failed->mainButton})
      if (button && engine::TouchPointOf(*button->Button)) return button->Button.Get();
    return nullptr;
  }

  /// Lets an enemy kill the player and waits until the wave's defeat screen can be left.
  void LoseTheWave(double settleSeconds = 1) {
    const auto mobs = Root().TryFindServiceDebug<MobsManager>();
    ASSERT_TRUE(LetAnEnemyKillThePlayer());
    ASSERT_TRUE(StepUntil([&] { return mobs->Player()->IsDead(); }, 300));
    ASSERT_TRUE(StepUntil([&] { return LeaveButton() != nullptr; }));
    StepSeconds(settleSeconds);
  }

  /// The options' language list.
  static engine::Dropdown* LanguageList() {
    const auto options = engine::FindComponent<UIGameOptionsWindowHierarchy>();
    return options && options->languageDropdown ? options->languageDropdown->dropdown.Get()
                                                : nullptr;
  }

  static AdPlaceholderView* Ad() { return engine::FindComponent<AdPlaceholderView>(); }

  /// A button of a screen, when a finger reaches it.
  static engine::Button* Reachable(const engine::Component* screen,
                                   const Ref<UILabeledButton>& button) {
    if (!Shown(screen) || !button || !button->Button) return nullptr;
    return engine::TouchPointOf(*button->Button) ? button->Button.Get() : nullptr;
  }
  static engine::Button* MapPlay() { return Reachable(Map(), Map() ? Map()->playButton : nullptr); }
  static engine::Button* MapAd() {
    UIChaptersMapHierarchy* map = Map();
    return map ? Reachable(map, Ref<UILabeledButton>(map->adsButton.Get())) : nullptr;
  }
  static engine::Button* HeroPlay() {
    const auto hero = engine::FindComponent<UIHeroSelectionHierarchy>();
    return Reachable(hero, hero ? hero->playButton : nullptr);
  }

  /// Taps `button` whenever a finger reaches it, until `next` shows; false when it never does.
  bool TapUntil(engine::Button* (*button)(), engine::Button* (*next)()) {
    for (int frame = 0; frame < 3000 && !next(); ++frame) {
      if (engine::Button* each = button()) engine::testing::Tap(*each);
      Step();
    }
    if (!next()) return false;
    StepSeconds(1);
    return true;
  }

  /// Plays the first stage, and opens the game again on the second stage's map, where the hero
  /// line begins.
  void ReachTheSecondStagesMap() {
    StartAndPlay();
    CampaignLevelsProvider::SetLevelsComplete(*Permanent(), 4);
    RelaunchGame();
    ASSERT_TRUE(StepUntil([] { return MapPlay() != nullptr; }, 3000));
    StepSeconds(1);
  }

  int32_t Energy() {
    return Root().TryFindServiceDebug<PlayerEnergyController>()->GetEnergyAmount();
  }

  float Health() { return Root().TryFindServiceDebug<MobsManager>()->Player()->Health()->Value(); }

  /// The "Now for sale" card's "To the armory", once a finger reaches it.
  static engine::Button* ToTheArmory() {
    const auto card = engine::FindComponent<UIItemPurchaseWindowHierarchy>();
    return Reachable(card, card ? card->button : nullptr);
  }

  /// Wins the first stage's waves by the console's kill, claiming each, until the card that puts
  /// an item for sale between two waves shows, and taps its "To the armory": the next wave loads
  /// behind the armory. The health that the wave won left is `health`.
  void ReachTheArmoryBetweenWaves(float& health) {
    StartAndPlay();
    for (int wave = 0; wave < 3 && !ToTheArmory(); ++wave) {
      engine::Control* claim = KillUntilTheClaim();
      ASSERT_TRUE(claim) << "wave " << wave + 1 << " is won";
      health = Health();
      engine::testing::Tap(*claim);
      ASSERT_TRUE(StepUntil([&] { return ToTheArmory() || Playing(); }, 1800));
    }
    ASSERT_TRUE(ToTheArmory()) << "an item goes on sale between the first stage's waves";
    StepSeconds(1);
    SaveShot("between-waves-for-sale");
    ASSERT_TRUE(StepUntil([] { return ToTheArmory() != nullptr; }, 60));
    engine::testing::Tap(*ToTheArmory());
    ASSERT_TRUE(StepUntil([&] { return Armory() && Armory()->IsActive(); }, 1200));
    StepSeconds(1);
  }

  /// The wave reached from elsewhere waits on the stage's map for its Play, with no count begun:
  /// the map shows, its Play is free, the tab is left and no wave runs.
  void ExpectTheWaveWaitingOnTheMap(const std::string& way, int32_t energy) {
    ASSERT_TRUE(StepUntil([] { return MapPlay() != nullptr; }, 1200)) << way << ": the map";
    StepSeconds(3);
    EXPECT_TRUE(MapPlay()) << way << ": the map stays";
    EXPECT_FALSE(Countdown()) << way << ": no count begins by itself";
    EXPECT_FALSE(Playing()) << way;
    EXPECT_EQ(Permanent()->GetSharedObject<MainUiModel>()->currentTab.Value(), Tab::Nothing);
    EXPECT_EQ(Map()->playButton->Label->GetText(), "Play") << way << ": the stage is paid for";
    EXPECT_EQ(Energy(), energy) << way;
    // Its waves bar shows the waves won before the one that waits.
    const int32_t wave = Root().TryFindServiceDebug<LevelSceneController>()->levelArgs.levelIndex;
    const UIChapterProgressHierarchy& bar = *Map()->progress;
    ASSERT_GT(wave, 0) << way;
    for (int32_t i = 0; i <= wave; ++i) {
      EXPECT_EQ(bar.sectors[i]->image->GetColor(),
                i < wave ? bar.colorScheme.completed : bar.colorScheme.current)
          << way << ": the bar's wave " << i + 1;
    }
  }

  /// Taps the waiting map's Play: the wave counts down and starts, with nothing over it, for no
  /// energy.
  void PlayTheWaitingWave(int32_t energy) {
    ASSERT_TRUE(StepUntil([] { return MapPlay() != nullptr; }, 60));
    engine::testing::Tap(*MapPlay());
    ASSERT_TRUE(StepUntil([&] { return Countdown(); }, 600)) << "Play counts the wave down";
    EXPECT_FALSE(Playing());
    ASSERT_TRUE(StepUntil([&] { return Playing() && !Countdown(); }, 1200)) << "and it starts";
    StepSeconds(1);
    EXPECT_FALSE(Map()) << "nothing is left over the battle";
    EXPECT_EQ(Energy(), energy) << "the stage's entry is not paid twice";
    EXPECT_EQ(Root().TryFindServiceDebug<MarloDataProvider>()->PaidChapterEntry(), 0)
        << "the next stage's entry is paid anew";
  }

  static UIWaveCompleteHierarchy* Result() {
    return engine::FindComponent<UIWaveCompleteHierarchy>();
  }
  static engine::Button* FirstChest() {
    UIWaveCompleteHierarchy* result = Result();
    return result && result->chests ? Reachable(result, result->chests->items[0]->freeButton)
                                    : nullptr;
  }
  static engine::Button* NoThanks() {
    UIWaveCompleteHierarchy* result = Result();
    return result && result->chests ? Reachable(result, result->chests->declineButton) : nullptr;
  }
  static engine::Button* NextStage() {
    UIWaveCompleteHierarchy* result = Result();
    return result ? Reachable(result, result->nextStageButton) : nullptr;
  }
  static engine::Button* ToTheTown() {
    const auto invite = engine::FindComponent<UIContractsInviteHierarchy>();
    return Reachable(invite, invite ? invite->button : nullptr);
  }

  /// Closes the card of an item put on sale, and answers whether a wave plays.
  bool PlayingPastTheCards() {
    const auto card = engine::FindComponent<UIItemPurchaseWindowHierarchy>();
    if (Shown(card) && card->closeButton && engine::TouchPointOf(*card->closeButton))
      engine::testing::Tap(*card->closeButton);
    return Playing();
  }

  /// Wins the first stage's first three waves, each claimed, until the last one plays.
  void PlayTheFirstStageToItsLastWave() {
    for (int wave = 0; wave < 3; ++wave) {
      ASSERT_TRUE(StepUntil([this] { return PlayingPastTheCards(); }, 3600)) << wave;
      engine::Control* claim = KillUntilTheClaim();
      ASSERT_TRUE(claim) << "wave " << wave + 1 << " is won";
      engine::testing::Tap(*claim);
    }
    ASSERT_TRUE(StepUntil([this] { return PlayingPastTheCards(); }, 3600));
  }

  /// Wins the wave in play, the stage's last, opens the first chest and says no to the others.
  void WinTheLastWaveAndTakeAChest() {
    int frame = 0;
    ASSERT_TRUE(StepUntil(
        [&] {
          if (Playing() && ++frame % 30 == 0)
            Root().TryFindServiceDebug<PhysicsController>()->MonsterKill();
          return FirstChest() != nullptr;
        },
        3600))
        << "the stage's last wave is won";
    engine::testing::Tap(*FirstChest());
    ASSERT_TRUE(StepUntil([] { return NoThanks() != nullptr; }, 600));
    engine::testing::Tap(*NoThanks());
  }

  std::shared_ptr<ZavuduCampaignSharedModel> Campaign() {
    return Permanent()
        ->GetSharedObject<ISharedModelManager>()
        ->GetNode<ZavuduCampaignSharedModel>();
  }
};

// The consent, the first screen, has no step back: a first press of the key leaves it in place and
// says that a second leaves the game, which the second does.
TEST_F(BackKeyTourTest, TheKeyLeavesTheConsentOnASecondPress) {
  StartGame();
  const auto gdpr = [this] {
    return Permanent() ? Permanent()->TryGetSharedObject<GDPRController>() : nullptr;
  };
  ASSERT_TRUE(StepUntil([&] { return gdpr() && gdpr()->Hierarchy(); }, 900));
  PressBack();
  SaveShot("consent-leave-hint");
  EXPECT_TRUE(gdpr()->Hierarchy()->Object().ActiveInHierarchy()) << "the consent waits";
  EXPECT_FALSE(engine::Engine::Current().QuitRequested()) << "one press only warns";
  PressBack();
  EXPECT_TRUE(engine::Engine::Current().QuitRequested()) << "the second press leaves the game";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// The key on the consent waits for its answer, which says why its Continue waits. The map is the
// game's root and shows its tab bar from the first time: a look at another stage goes back to the
// player's own first, and on his own the key starts nothing and says that a second press leaves
// the game, which the second does.
TEST_F(BackKeyTourTest, TheKeyLeavesTheConsentInPlaceAndTheMapOnASecondPress) {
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
  StepSeconds(3);
  const auto map = Root().TryFindServiceDebug<UIManager>()->TryGetElement<UIChaptersMapController>(
      MarloZavuduUiUiElement::ChapterStart);
  ASSERT_TRUE(map);
  const auto& selected = map->MapScroll()->SelectedData;
  ASSERT_TRUE(selected);
  const int32_t own = selected->chapterNumber;
  map->MapScroll()->ForceSelectAndScrollTo(own + 1);
  StepSeconds(1);
  ASSERT_EQ(selected->chapterNumber, own + 1);
  PressBack();
  StepSeconds(1);
  EXPECT_EQ(selected->chapterNumber, own) << "the key goes back to the player's own stage";
  EXPECT_FALSE(engine::Engine::Current().QuitRequested());
  StepSeconds(3);
  PressBack();
  SaveShot("map-leave-hint");
  EXPECT_TRUE(Map()) << "the map stays";
  EXPECT_FALSE(engine::Engine::Current().QuitRequested()) << "one press only warns";
  // A second press long after is a first one again.
  StepSeconds(3);
  PressBack();
  EXPECT_FALSE(engine::Engine::Current().QuitRequested());
  EXPECT_FALSE(Playing());
  PressBack();
  EXPECT_TRUE(engine::Engine::Current().QuitRequested()) << "the second press leaves the game";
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
  // The key during an ad closes the ad as its X does, unpaid, and the armory stays under it.
  const auto ads = Root().TryFindServiceDebug<AdsGameController>();
  ASSERT_TRUE(StepUntil([&] { return ads->IsAdLoaded(AdUnit::Rewarded); }, 300));
  const auto rewards = std::make_shared<int>(0);
  const Subscription rewarded =
      ads->SubscribeToAdRewarded(AdUnit::Rewarded, Action::Unowned([rewards] { ++*rewards; }));
  ads->ShowAd(AdUnit::Rewarded);
  ASSERT_TRUE(StepUntil([&] { return Ad() != nullptr; }, 60));
  Step(5);
  PressBack();
  EXPECT_FALSE(Ad()) << "the key closed the ad";
  StepSeconds(5);
  EXPECT_EQ(*rewards, 0) << "a closed ad pays nothing";
  EXPECT_TRUE(Armory()->IsActive()) << "the press went to the ad alone";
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

// On a won wave's screen the key declines the boost as "No, thanks" does. A press during the next
// wave's countdown is dropped: the wave starts running, with nothing over it. There the key pauses
// it with the options, which own the fingers: a drag on the aim button under them turns nothing.
// With the language list open, the key closes the list, then the options.
TEST_F(BackKeyTourTest, TheKeyDeclinesTheBoostAndThePausedBattleTakesNoFinger) {
  StartAndPlay();
  const Ref<GameStateManager> states = Permanent()->GetSharedObject<GameStateManager>();
  states->SetEnd(EndScreenType::WinCampaign);
  states->SetProgress(LevelProgress::EndScreen);
  ASSERT_TRUE(StepUntil([&] { return ResultClaim() != nullptr; }, 600));
  StepSeconds(1);
  SaveShot("back-won");
  PressBack();
  ASSERT_TRUE(StepUntil([&] { return Countdown(); }, 1200)) << "the key said no, thanks";
  PressBack();
  EXPECT_TRUE(Countdown()) << "the countdown goes on";
  EXPECT_EQ(engine::time::Scale(), 1);
  ASSERT_TRUE(StepUntil([&] { return Playing() && !Countdown(); }, 1200));
  StepSeconds(1);
  EXPECT_FALSE(OptionsShown()) << "the press in the countdown was dropped";
  EXPECT_EQ(engine::time::Scale(), 1);

  const auto aim = engine::FindComponent<UIAimButtonHierarchy>();
  ASSERT_TRUE(aim && aim->Button && engine::TouchPointOf(*aim->Button));
  const engine::Vec2 finger = *engine::TouchPointOf(*aim->Button);
  PressBack();
  ASSERT_TRUE(OptionsShown()) << "the key pauses the battle";
  EXPECT_EQ(engine::time::Scale(), 0);
  const auto camera = Root().TryFindServiceDebug<ShootingCameraController>();
  const engine::Vec2 view = camera->TargetEuler();
  engine::testing::Drag(finger, finger - engine::Vec2(120, 60), 20);
  EXPECT_EQ(camera->TargetEuler(), view) << "the drag under the options turned nothing";
  EXPECT_TRUE(OptionsShown());

  engine::Dropdown* list = LanguageList();
  ASSERT_TRUE(list && engine::TouchPointOf(*list));
  engine::testing::Tap(*list);
  Step(2);
  ASSERT_TRUE(list->IsOpen());
  SaveShot("back-language-list");
  PressBack();
  EXPECT_FALSE(list->IsOpen()) << "the key closed the list";
  EXPECT_TRUE(OptionsShown()) << "and only the list";
  PressBack();
  EXPECT_FALSE(OptionsShown());
  EXPECT_EQ(engine::time::Scale(), 1);
  // The fingers are the battle's again.
  engine::testing::Drag(finger - engine::Vec2(200, 0), finger - engine::Vec2(320, 60), 20);
  EXPECT_NE(camera->TargetEuler(), view) << "a drag turns the view again";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// A contract's wave result offers only "Next": the key presses it, and the contract goes on.
TEST_F(BackKeyTourTest, TheKeyPressesNextOnAContractsResult) {
  StartAndPlay();
  ContractData* contract = TakeTheFirstContract();
  ASSERT_TRUE(contract);
  ASSERT_GT(contract->LevelsCount(), 1);
  const auto result = [] { return engine::FindComponent<UIWaveCompleteHierarchy>(); };
  const auto next = [&] {
    const auto* shown = result();
    const Ref<UILabeledButton> claim = shown ? shown->claimButton : nullptr;
    return claim && claim->Button && engine::TouchPointOf(*claim->Button);
  };
  ASSERT_TRUE(StepUntil(
      [&] {
        if (Playing() && engine::time::FrameCount() % 30 == 0)
          Root().TryFindServiceDebug<PhysicsController>()->MonsterKill();
        return next();
      },
      3600));
  StepSeconds(1);
  PressBack();
  const auto scene = [this] { return Root().TryFindServiceDebug<LevelSceneController>(); };
  EXPECT_TRUE(
      StepUntil([&] { return Playing() && scene() && scene()->levelArgs.levelIndex == 1; }, 1800))
      << "the key pressed \"Next\"";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// The defeat screen's leave button takes the first tap that reaches it, while it still comes in:
// after a death, and after a boss got away, when the screen offers nothing else.
TEST_F(BackKeyTourTest, TheLeaveButtonTakesTheFirstTap) {
  StartAndPlay();
  CampaignLevelsProvider::SetLevelsComplete(*Permanent(), 3);
  RelaunchGame();
  for (const EndScreenType end : {EndScreenType::Die, EndScreenType::BossExit}) {
    const std::string way = end == EndScreenType::Die ? "after a death" : "after a boss got away";
    ASSERT_TRUE(PlayUntil([this] { return Playing(); })) << way;
    const auto windows = Root().TryFindServiceDebug<WindowsManager>();
    for (int press = 0; press < 3 && windows->CurrentWindow() != 0; ++press) PressBack();
    StepSeconds(1);
    if (end == EndScreenType::Die) {
      LoseTheWave(0);
    } else {
      const Ref<GameStateManager> states = Permanent()->GetSharedObject<GameStateManager>();
      states->SetEnd(end);
      states->SetProgress(LevelProgress::EndScreen);
      ASSERT_TRUE(StepUntil([&] { return LeaveButton() != nullptr; }, 600)) << way;
    }
    SaveShot(end == EndScreenType::Die ? "leave-after-death" : "leave-after-escape");
    engine::testing::Tap(*LeaveButton());
    ASSERT_TRUE(StepUntil([&] { return Map() != nullptr; }, 1200)) << way << ": one tap left";
    StepSeconds(1);
  }
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// The hero screen before a stage's first wave is one step past the chapters map, whose Play paid
// the entry: the key goes back to the map, whose Play leads to the hero again for nothing, also
// after a visit to the town, and the wave waits for "Fight!", with the hero. The player is one
// unit of energy down in all.
TEST_F(BackKeyTourTest, TheKeyOnTheHeroScreenGoesBackToTheMapWithTheEntryPaid) {
  ReachTheSecondStagesMap();
  const int32_t energy = Energy();
  ASSERT_GT(energy, 0);
  ASSERT_TRUE(TapUntil(MapPlay, HeroPlay)) << "the second stage opens on its hero screen";
  EXPECT_EQ(Energy(), energy - 1);
  SaveShot("hero-before-back");
  PressBack();
  ASSERT_TRUE(StepUntil([] { return MapPlay() != nullptr; }, 600)) << "the key shows the map";
  SaveShot("map-after-hero-back");
  EXPECT_FALSE(HeroPlay());
  EXPECT_FALSE(Playing()) << "the wave still waits for a hero";
  EXPECT_EQ(Energy(), energy - 1) << "the way back gives nothing back";
  // The town is a level of its own: the stage loads anew on the way back, and its entry is still
  // paid.
  Ref<engine::Button> town = TabButton(Tab::CityBuilder);
  ASSERT_TRUE(town) << "the map shows the tab bar";
  engine::testing::Tap(*town);
  const auto in = [this](GameStateEnum type) {
    const auto scene = Root().TryFindServiceDebug<LevelSceneController>();
    return Playing() && scene && scene->levelArgs.type == type;
  };
  ASSERT_TRUE(StepUntil([&] { return in(GameStateEnum::CityBuilder); }, 1200)) << "in the town";
  StepSeconds(2);
  // An offer may open there: the key closes it first, and then leaves the town.
  for (int press = 0; press < 3; ++press) {
    PressBack();
    if (StepUntil([&] { return in(GameStateEnum::Campaign); }, 600)) break;
  }
  ASSERT_TRUE(StepUntil([] { return MapPlay() != nullptr; }, 1200)) << "the stage's map is back";
  StepSeconds(1);
  EXPECT_EQ(Map()->playButton->Label->GetText(), "Play") << "the paid entry shows no price";
  ASSERT_TRUE(TapUntil(MapPlay, HeroPlay)) << "the map's Play leads to the hero again";
  EXPECT_EQ(Energy(), energy - 1) << "the paid entry is not paid twice";
  StepSeconds(1);
  SaveShot("hero-after-back");
  ASSERT_FALSE(Playing());
  engine::testing::Tap(*HeroPlay());
  ASSERT_TRUE(StepUntil([&] { return Playing(); }, 1200)) << "\"Fight!\" plays the wave";
  EXPECT_EQ(Energy(), energy - 1);
  const auto campaign =
      Permanent()->GetSharedObject<ISharedModelManager>()->GetNode<ZavuduCampaignSharedModel>();
  EXPECT_NE(campaign->SelectedHero(), 0) << "the wave starts with the hero";
  EXPECT_EQ(Root().TryFindServiceDebug<MobsManager>()->Player()->Entry.Id(),
            campaign->SelectedHero());
  const auto marlo = Root().TryFindServiceDebug<MarloDataProvider>();
  ASSERT_TRUE(marlo);
  EXPECT_EQ(marlo->PaidChapterEntry(), 0) << "with the hero in, the next entry is paid anew";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// A paid entry is kept with the player's progress: a player who paid and left the game on the
// hero screen, or whose phone ended it there, finds the map's Play free when he comes back. Once
// the wave has gone in, the next entry to the stage costs a unit again.
TEST_F(BackKeyTourTest, APaidEntryOutlivesARelaunchUntilItsWaveGoesIn) {
  ReachTheSecondStagesMap();
  const int32_t energy = Energy();
  ASSERT_GT(energy, 0);
  ASSERT_TRUE(TapUntil(MapPlay, HeroPlay)) << "the second stage opens on its hero screen";
  EXPECT_EQ(Energy(), energy - 1);
  RelaunchGame();
  ASSERT_TRUE(StepUntil([] { return MapPlay() != nullptr; }, 3000)) << "the stage's map again";
  StepSeconds(1);
  SaveShot("map-paid-after-relaunch");
  EXPECT_EQ(Map()->playButton->Label->GetText(), "Play") << "the paid entry shows no price";
  ASSERT_TRUE(TapUntil(MapPlay, HeroPlay)) << "the map's Play leads to the hero";
  EXPECT_EQ(Energy(), energy - 1) << "the entry is not paid twice";
  engine::testing::Tap(*HeroPlay());
  ASSERT_TRUE(StepUntil([&] { return Playing(); }, 1200)) << "\"Fight!\" plays the wave";
  EXPECT_EQ(Root().TryFindServiceDebug<MarloDataProvider>()->PaidChapterEntry(), 0);
  const auto windows = Root().TryFindServiceDebug<WindowsManager>();
  for (int press = 0; press < 3 && windows->CurrentWindow() != 0; ++press) PressBack();
  LoseTheWave();
  engine::testing::Tap(*LeaveButton());
  ASSERT_TRUE(StepUntil([] { return MapPlay() != nullptr; }, 1200)) << "the lost stage's map";
  StepSeconds(1);
  EXPECT_NE(Map()->playButton->Label->GetText(), "Play") << "the entry shows its price again";
  ASSERT_TRUE(TapUntil(MapPlay, HeroPlay));
  EXPECT_EQ(Energy(), energy - 2) << "and costs a unit";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// An entry played for an ad spent no energy, and the way back from the hero gives none: the map
// plays the paid entry again for nothing, and no ad.
TEST_F(BackKeyTourTest, TheKeyAfterAnEntryForAnAdGivesNoEnergy) {
  ReachTheSecondStagesMap();
  const auto commands = Permanent()->GetSharedObject<ISharedCommandsManager>();
  while (Energy() > 0) commands->Add(UpdateEnergyCommand{});
  ASSERT_TRUE(StepUntil([] { return MapAd() != nullptr; }, 600)) << "no energy: the ad is offered";
  const auto ads = Root().TryFindServiceDebug<AdsGameController>();
  ASSERT_TRUE(StepUntil([&] { return ads->IsAdLoaded(AdUnit::Rewarded); }, 300));
  engine::testing::Tap(*MapAd());
  ASSERT_TRUE(StepUntil([] { return HeroPlay() != nullptr; }, 1800)) << "the ad led to the hero";
  PressBack();
  ASSERT_TRUE(StepUntil([] { return MapPlay() != nullptr; }, 600)) << "the key shows the map";
  EXPECT_EQ(Energy(), 0) << "the way back gives no energy";
  EXPECT_FALSE(MapAd()) << "the paid entry asks for no second ad";
  ASSERT_TRUE(TapUntil(MapPlay, HeroPlay));
  EXPECT_FALSE(Ad());
  engine::testing::Tap(*HeroPlay());
  ASSERT_TRUE(StepUntil([&] { return Playing(); }, 1200));
  EXPECT_EQ(Energy(), 0);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// The campaign's tab over the campaign's own map is a tap on where the player already is: on
// the map itself, and again as the map comes back from the town (a second tap, the album seen
// there first), it leaves the map in front, whose Play leads to the hero, paid once.
TEST_F(BackKeyTourTest, TheCampaignsTabOverItsOwnMapLeavesTheMapsWayOn) {
  ReachTheSecondStagesMap();
  const int32_t energy = Energy();
  TapTab(Tab::Nothing);
  StepSeconds(1);
  ASSERT_TRUE(MapPlay()) << "the tab on the map leaves the map";
  TapTab(Tab::Inventory);
  TapTab(Tab::Shop);
  TapTab(Tab::CityBuilder);
  ASSERT_TRUE(StepUntil([&] { return Playing() && !Map(); }, 1200)) << "in the town";
  StepSeconds(1);
  engine::SceneObject* albumButton = engine::FindObject("CityAlbumButton");
  ASSERT_TRUE(albumButton);
  engine::testing::Tap(*albumButton->GetComponentInChildren<engine::Button>());
  StepSeconds(3);
  ASSERT_TRUE(Shown(engine::FindComponent<UICityAlbumHierarchy>())) << "the album opened";
  PressBack();
  StepSeconds(1);
  TapTab(Tab::Nothing);
  ASSERT_TRUE(StepUntil([] { return Map() != nullptr; }, 1200)) << "the stage's map is back";
  Step(5);
  TapTab(Tab::Nothing);
  StepSeconds(2);
  SaveShot("map-after-second-campaign-tap");
  ASSERT_TRUE(MapPlay()) << "the second tap leaves the map";
  ASSERT_TRUE(TapUntil(MapPlay, HeroPlay)) << "the map's Play leads to the hero";
  EXPECT_EQ(Energy(), energy - 1);
  engine::testing::Tap(*HeroPlay());
  ASSERT_TRUE(StepUntil([&] { return Playing(); }, 1200)) << "\"Fight!\" plays the wave";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// A tab reached between two waves (the sale card's "To the armory") is left for the stage's map,
// where the next wave waits for the player's Play: by the key, and by the campaign's tab from
// another tab. A tap on the campaign's tab over that map starts nothing. Play costs no second
// energy and counts the wave down, which then starts with the hero and the health that the wave
// before left him.
TEST_F(BackKeyTourTest, AWaveReachedFromTheArmoryBetweenWavesWaitsOnTheMapForPlay) {
  float health = 0;
  ASSERT_NO_FATAL_FAILURE(ReachTheArmoryBetweenWaves(health));
  const int32_t energy = Energy();
  const int32_t hero = Campaign()->SelectedHero();
  EXPECT_FALSE(Playing()) << "the next wave waits behind the armory";
  SaveShot("between-waves-armory");
  PressBack();
  ASSERT_NO_FATAL_FAILURE(ExpectTheWaveWaitingOnTheMap("the key from the armory", energy));
  SaveShot("between-waves-map-after-key");
  TapTab(Tab::Nothing);
  ASSERT_NO_FATAL_FAILURE(ExpectTheWaveWaitingOnTheMap("the campaign's tab on the map", energy));
  TapTab(Tab::Shop);
  TapTab(Tab::Nothing);
  ASSERT_NO_FATAL_FAILURE(ExpectTheWaveWaitingOnTheMap("the campaign's tab from the shop", energy));
  ASSERT_NO_FATAL_FAILURE(PlayTheWaitingWave(energy));
  EXPECT_EQ(Campaign()->SelectedHero(), hero) << "with the hero chosen";
  EXPECT_EQ(Health(), health) << "with the health that the wave before left";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// "A contract is waiting" between two waves leads to the contracts, behind which the next wave
// loads: the key leaves them for its map, and so it does from the town, a level of its own, on the
// way back. There Play counts the wave down, for no second energy.
TEST_F(BackKeyTourTest, AWaveReachedFromTheContractsOrTheTownBetweenWavesWaitsOnTheMap) {
  StartAndPlay();
  PlayOnFrom(5);
  engine::Control* claim = KillUntilTheClaim();
  ASSERT_TRUE(claim) << "the second stage's second wave is won";
  engine::testing::Tap(*claim);
  const auto accept = [] {
    const auto invite = engine::FindComponent<UIContractsInviteHierarchy>();
    return Reachable(invite, invite ? invite->button : nullptr);
  };
  ASSERT_TRUE(StepUntil([&] { return accept() != nullptr; }, 1800)) << "a contract is waiting";
  StepSeconds(1);
  engine::testing::Tap(*accept());
  const auto tab = [this] {
    return Permanent()->GetSharedObject<MainUiModel>()->currentTab.Value();
  };
  ASSERT_TRUE(StepUntil([&] { return tab() == Tab::Contracts && !Playing(); }, 1200));
  StepSeconds(2);
  const int32_t energy = Energy();
  SaveShot("between-waves-contracts");
  PressBack();
  ASSERT_NO_FATAL_FAILURE(ExpectTheWaveWaitingOnTheMap("the key from the contracts", energy));

  TapTab(Tab::CityBuilder);
  const auto inTown = [this] {
    const auto scene = Root().TryFindServiceDebug<LevelSceneController>();
    return Playing() && scene && scene->levelArgs.type == GameStateEnum::CityBuilder;
  };
  ASSERT_TRUE(StepUntil(inTown, 1200)) << "in the town";
  StepSeconds(2);
  // An offer may open there: the key closes it first, and then leaves the town.
  for (int press = 0; press < 3; ++press) {
    PressBack();
    if (StepUntil([] { return MapPlay() != nullptr; }, 600)) break;
  }
  ASSERT_NO_FATAL_FAILURE(ExpectTheWaveWaitingOnTheMap("the key from the town", energy));
  SaveShot("between-waves-map-after-town");
  ASSERT_NO_FATAL_FAILURE(PlayTheWaitingWave(energy));
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// The town's tab picked as a won wave ends, then "Later" on its "A contract is waiting": the next
// wave loads, not the town, and the town's tab goes with the town. The wave counts down as after
// any won wave; it does not wait on a map for a tab that is not there, whose campaign tab would
// close that map and leave the wave waiting on nothing.
TEST_F(BackKeyTourTest, TheTownsTabGoesWithTheTownThatALaterInviteTurnsDown) {
  StartAndPlay();
  PlayOnFrom(5);
  engine::Control* claim = KillUntilTheClaim();
  ASSERT_TRUE(claim) << "the second stage's second wave is won";
  const int32_t energy = Energy();
  engine::testing::Tap(*claim);
  // As the town's tab does when a finger reaches it as the won wave goes.
  Permanent()->GetSharedObject<MainUiModel>()->currentTab.Set(Tab::CityBuilder);
  const auto later = [] {
    const auto invite = engine::FindComponent<UIContractsInviteHierarchy>();
    return Reachable(invite, invite ? invite->closeButton : nullptr);
  };
  ASSERT_TRUE(StepUntil([&] { return later() != nullptr; }, 1800)) << "a contract is waiting";
  StepSeconds(1);
  engine::testing::Tap(*later());
  ASSERT_TRUE(StepUntil([] { return Countdown() || MapPlay(); }, 1200)) << "the next wave loads";
  EXPECT_EQ(Permanent()->GetSharedObject<MainUiModel>()->currentTab.Value(), Tab::Nothing);
  EXPECT_TRUE(Countdown()) << "\"Later\" plays on, as from no tab";
  ASSERT_TRUE(StepUntil([&] { return Playing() && !Countdown(); }, 1200)) << "and it starts";
  EXPECT_EQ(Energy(), energy) << "the stage's entry is not paid twice";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// A new player's first stage at 360 x 640, ended by the key or by "Next stage", brings the town's
// invitation, whose "To the town" opens the town whenever it is tapped: as soon as a finger
// reaches it, or a second later. The next stage's map does not come over the town.
TEST_F(BackKeyTourTest, ToTheTownAfterTheStagesEndOpensTheTownHoweverTheEndWasLeft) {
  engine::Engine::Current().SetScreen({360, 640});
  StartAndPlay();
  ASSERT_NO_FATAL_FAILURE(PlayTheFirstStageToItsLastWave());
  struct Way {
    const char* name;
    bool byKey;
    double wait;
  };
  bool first = true;
  for (const Way& way :
       {Way{"the key at once", true, 0}, Way{"the key, a second on", true, 1},
        Way{"next stage at once", false, 0}, Way{"next stage, a second on", false, 1}}) {
    SCOPED_TRACE(way.name);
    if (!std::exchange(first, false)) {
      ASSERT_NO_FATAL_FAILURE(PlayOnFrom(3));
    }
    ASSERT_NO_FATAL_FAILURE(WinTheLastWaveAndTakeAChest());
    ASSERT_TRUE(StepUntil([] { return NextStage() != nullptr; }, 900)) << "the stage's end";
    StepSeconds(1);
    if (way.byKey) {
      PressBack();
    } else {
      engine::testing::Tap(*NextStage());
    }
    ASSERT_TRUE(StepUntil([] { return ToTheTown() != nullptr; }, 1800)) << "the invitation";
    StepSeconds(way.wait);
    engine::testing::Tap(*ToTheTown());
    const auto inTown = [this] {
      const auto scene = Root().TryFindServiceDebug<LevelSceneController>();
      return Playing() && scene && scene->levelArgs.type == GameStateEnum::CityBuilder;
    };
    ASSERT_TRUE(StepUntil(inTown, 1800)) << "the town loads";
    StepSeconds(3.5);
    EXPECT_TRUE(inTown()) << "the town stays";
    EXPECT_EQ(Permanent()->GetSharedObject<MainUiModel>()->currentTab.Value(), Tab::CityBuilder);
    EXPECT_FALSE(Map()) << "the next stage's map came over the town";
    SaveShot(std::string("town-after-stage-end-") + (way.byKey ? "key-" : "next-") +
             (way.wait > 0 ? "later" : "at-once"));
    for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
  }
}

}  // namespace
}  // namespace zavudu::testing
