/*
 * Opens battle screens from the data folder's templates, drives them through their controllers and
 * checks texts, visibility, timing and, in one case, the drawn pixels. Open puts a template on a
 * canvas, the test makes the controller and hands it to the UI manager, and showing it fills the
 * view from the level arguments and rewards set beforehand. Draw captures the display as a
 * picture. The constructor's tables give the stages, waves and titles that the checks expect, so a
 * change to those rows changes the expected values too.
 */
#include <cstdlib>

#include "engine/backend/offscreen_display.h"
#include "engine/behaviour/behaviour_catalog.h"
#include "engine/files/files.h"
#include "engine/scene/component_catalog.h"
#include "engine/templates/object_builder.h"
#include "engine/templates/template.h"
#include "engine/ui/canvas_group.h"
#include "foundation/text/format.h"
#include "gameplay/aiming/player_aiming_controller.h"
#include "gameplay/heroes/marlo_ads_controller.h"
#include "gameplay/rewards/level_rewards_manager.h"
#include "gameplay/scene/level_scene_controller.h"
#include "gameplay/settings/main_game_settings.h"
#include "gameplay/states/game_state_manager.h"
#include "gameplay/states/level_game_state.h"
#include "gameplay/states/register_states.h"
#include "shop/register_shop.h"
#include "support/engine/screen_size_name.h"
#include "support/engine/touches.h"
#include "support/rules/tables_test.h"
#include "tables/battle/aim_sight_tables.h"
#include "tables/levels/chapter_tables.h"
#include "ui/battle/aim/ui_aim_button_controller.h"
#include "ui/battle/aim/ui_aim_controller.h"
#include "ui/battle/chapters/ui_chapter_progress.h"
#include "ui/battle/register_ui_battle.h"
#include "ui/battle/result/ui_stage_complete_animator.h"
#include "ui/battle/result/ui_wave_complete.h"
#include "ui/battle/rewards/ui_level_claim_rewards_controller.h"
#include "ui/battle/rewards/ui_level_reward_multiplier_ads_button.h"
#include "ui/battle/waves/ui_wave_countdown.h"
#include "ui/battle/waves/ui_wave_start_widget.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/register_ui_framework.h"
#include "ui/framework/screen_views.h"
#include "ui/framework/views.h"

// The battle screens as the data folder has them, drawn on a phone, a wider and a taller screen.
// With ZAVUDU_SHOTS naming a folder, the pictures are kept there.

namespace zavudu::testing {
namespace {

/// Counts the interstitials that a claim asks for.
class CountingAds final : public Tracked, public IZavuduAdsController {
 public:
  bool SubscribedNoAds() const override { return false; }
  void SetSubscribedNoAds(bool) override {}
  int32_t LastLevelWithRewardedAds() const override { return 0; }
  void SetLastLevelWithRewardedAds(int32_t) override {}
  void TryShowLevelInterstitial() override { ++interstitials; }
  void TryShowInterstitial(const std::string&) override {}
  int interstitials = 0;
};

class BattleScreens : public TablesTest, public ::testing::WithParamInterface<engine::ScreenSize> {
 protected:
  // The display is made ahead of the constructor's body, so the screen size is settled before a
  // template is built.
  BattleScreens() : display_(GetParam()) {
    RegisterUiFrameworkComponents(engine::Get<engine::ComponentCatalog>());
    RegisterUiBattleComponents(engine::Get<engine::ComponentCatalog>());
    RegisterShopViews(engine::Get<engine::ComponentCatalog>());
    Registry().Add<SettingsItem, ZavuduGameMainSettingsEntry>();
    WriteResourcesFrom(ZAVUDU_DATA_FOLDER "/resources");
    const std::string texts = engine::ReadFile(ZAVUDU_DATA_FOLDER "/texts/en/game.json");
    // The first chapter has three waves, the last with a boss, and the second chapter has one.
    // Among the levels, row 1 alone sets show_after_level, which the claim test uses to tell an ad
    // offer from a plain claim.
    LoadContent(R"({"lang_texts": )" + texts +
                R"(, "ui_element": [{"id": 1, "tech_title": "WAVE_COUNTDOWN"}],
                      "money": [{"id": 2, "title": "Bucks"}],
                      "zavudu_shared_settings": [{"id": 1, "looped_start_chapter": 1}],
                      "level_reward_types": [{"id": 1}],
                      "aim_sight": [{"id": 1, "dark_background": 1}, {"id": 2}],
                      "chapters": [{"id": 10, "title": "Harbour"}, {"id": 20, "title": "Old town"}],
                      "chapter_levels": [{"id": 1, "show_after_level": 8, "chapter": 10},
                                         {"id": 2, "chapter": 10}, {"id": 3, "chapter": 10, "has_boss": 1},
                                         {"id": 4, "chapter": 20}]})");
    level_ = CreateLevelContext();
  }

  /// The template under a screen canvas.
  /// The wave result screen, shown a second ago.
  engine::SceneObject& ShowWaveComplete() {
    // The screen is filled as it is shown, so the caller must have set the level arguments and the
    // collected rewards before this. The second of waiting lets the fade-in finish.
    engine::SceneObject& screen = Open("ui/battle/wave_complete");
    auto element = std::make_unique<UIWaveCompleteController>();
    EXPECT_TRUE(element->TryInitializeHierarchy(screen));
    level_->GetSharedObject<UIManager>()->RegisterElement(std::move(element))->SetActive(true);
    StepSeconds(1);
    return screen;
  }

  // The backdrop is the first child and the screen the second, so the screen is drawn over it. The
  // name is pasted into the template text and must be a plain template path.
  engine::SceneObject& Open(const std::string& screen) {
    return engine::Instantiate(*engine::BuildObject(
        engine::DataNode::Parse(R"({"name": "Screen", "components": {"Canvas": {}},
                                    "children": [{"include": "ui/theme/backdrop"},
                                                 {"include": ")" +
                                    screen + R"("}]})",
                                "test"),
        engine::Resources()));
  }

  engine::Image Draw(const std::string& name) {
    // The capture is taken even when no folder is set, so drawing is exercised in each run. With a
    // folder, the name carries the size, as in wave_countdown_3-540x960.png.
    engine::Image picture = display_.Capture();
    if (const char* folder = std::getenv("ZAVUDU_SHOTS")) {
      engine::WriteFileAtomically(
          Format("{0}/{1}-{2}x{3}.png", folder, name, GetParam().width, GetParam().height),
          picture.ToPng());
    }
    return picture;
  }

  // Declared before the level context and so destroyed after it: the level goes while the display
  // still stands.
  engine::OffscreenDisplay display_;
  Ref<Context> level_;
};

TEST_P(BattleScreens, TheWaveCountdownShowsItsTextsAndNumbers) {
  engine::SceneObject& screen = Open("ui/battle/wave_countdown");
  auto element = std::make_unique<UIWaveCountdownController>();
  ASSERT_TRUE(element->TryInitializeHierarchy(screen));
  // The element is moved into the manager, which leaves the local pointer empty; from here on the
  // returned reference is the one to use.
  const Ref<UIElementController> countdown =
      level_->GetSharedObject<UIManager>()->RegisterElement(std::move(element));
  countdown->SetActive(true);
  Step();
  const auto view = screen.GetComponentInChildren<UIWaveCountdownHierarchy>();
  EXPECT_EQ(view->waveText->GetText(), "Wave");
  EXPECT_EQ(view->incomingText->GetText(), "Incoming!");
  EXPECT_EQ(view->timer->GetText(), "3");
  Draw("wave_countdown_3");
  // After 1.6 seconds the timer already reads 1. At one number a second it would still read 2, so
  // the countdown runs faster than the clock.
  StepSeconds(1.6);
  EXPECT_EQ(view->timer->GetText(), "1");
  Draw("wave_countdown_1");
}

TEST_P(BattleScreens, EachSightReplacesTheScopeAndItsButtonsRaiseAndLowerIt) {
  engine::SceneObject& scope = Open("ui/battle/aim_view");
  engine::SceneObject& button =
      engine::Instantiate(*engine::Resources().Find<engine::Template>("ui/battle/aim_button"));
  // The button comes from a template of its own and is instantiated alone. Under the scope's
  // screen it shares that canvas, so it can be drawn and touched there.
  button.SetParent(&scope);
  const Ref<UIManager> manager = level_->GetSharedObject<UIManager>();
  const Ref<PlayerAimingController> aiming = level_->GetSharedObject<PlayerAimingController>();
  const auto buttonView = button.GetComponentInChildren<UIAimButtonHierarchy>();
  manager->RegisterElement(std::make_unique<UIAimButtonController>(*buttonView));
  const auto scopeView = scope.GetComponentInChildren<UIAimHierarchy>();
  const Ref<UIAimController> view =
      manager->RegisterElement(std::make_unique<UIAimController>(*scopeView)).As<UIAimController>();

  // The order matters: sight 1 sets the dark flag and turns the surround on, and sight 2, which
  // has no flag, must then leave it on.
  view->SetAimMode(Store().Get<AimSightEntry>(1));
  EXPECT_TRUE(scopeView->darker->Object().ActiveSelf());
  // A sight without the dark flag leaves the surround as it was.
  view->SetAimMode(Store().Get<AimSightEntry>(2));
  EXPECT_TRUE(scopeView->darker->Object().ActiveSelf());
  view->SetActive(true);
  Step();

  // Held, the button raises the scope; the cancel button lowers it.
  engine::Get<engine::Input>().PressTouch(0, *engine::TouchPointOf(*buttonView->Button));
  // The press is taken up during a step, so the controller's flag is read after it.
  Step();
  EXPECT_TRUE(aiming->userAiming_);
  Draw("aim_view");
  // The finger is lifted before the cancel button is tapped, so the cancel is a touch of its own.
  engine::Get<engine::Input>().ReleaseTouch(0);
  Step();
  engine::testing::Tap(*scopeView->aimCancelButton);
  EXPECT_FALSE(aiming->userAiming_);
}

TEST_P(BattleScreens, TheClaimBlockOffersTheAdOrThePlainClaim) {
  // Row 1 should bring the ad offer with "No, thanks", and row 2 the plain claim. Each pass has
  // its own screen and controller.
  for (const int32_t chapterLevel : {1, 2}) {
    engine::SceneObject& screen = Open("ui/battle/claim_rewards");
    // Set before Init, which decides from the chapter level which of the buttons to show.
    level_->GetSharedObject<LevelSceneController>()->levelArgs.chapterLevel =
        Store().Get<ChapterLevelsEntry>(chapterLevel);
    // This controller is a local that is not given to the UI manager, so the test sets it up and
    // disposes of it itself.
    UILevelClaimRewardsBaseController claim;
    const auto part = [&](const char* name) {
      return screen.Find(Format("ClaimRewards/{0}", name))->GetComponent<UILabeledButton>();
    };
    claim.Init({.claimButton = part("Claim"),
                .claimAdditionalButton = part("NoThanks"),
                .multiplierAdsButton =
                    screen.GetComponentInChildren<UILevelRewardMultiplierAdsButtonHierarchy>()},
               *level_);
    claim.Init(MoneyBatch({{2, 100}}));
    // Three seconds are enough for a button that comes in late to be there when the visibility is
    // checked.
    StepSeconds(3);
    Draw(chapterLevel == 1 ? "claim_offer" : "claim_plain");
    const bool offer = chapterLevel == 1;
    EXPECT_EQ(part("Claim")->Object().ActiveSelf(), !offer);
    EXPECT_EQ(part("NoThanks")->Object().ActiveSelf(), offer);
    // Both labels are read whichever button is visible, so the texts must be set on the hidden one
    // as well.
    EXPECT_EQ(part("Claim")->Label->GetText(), "Next");
    EXPECT_EQ(part("NoThanks")->Label->GetText(), "No, thanks");
    // The controller lets go of the buttons before their screen is destroyed. The step then
    // finishes the removal, so the next pass does not meet the old screen.
    claim.Dispose();
    screen.Destroy();
    Step();
  }
}

TEST_P(BattleScreens, TheWaveStartWidgetShowsTheStageTheWaveAndTheChapterSoFar) {
  const Ref<LevelSceneController> scene = level_->GetSharedObject<LevelSceneController>();
  // The chapter number counts from one and the level index from zero. Number 1 is the first
  // chapter, whose row id is 10, and index 1 reads as wave 2.
  scene->levelArgs.chapterNumber = 1;
  scene->levelArgs.levelIndex = 1;
  engine::SceneObject& screen = Open("ui/battle/wave_start_widget");
  auto element = std::make_unique<UIWaveStartWidgetController>();
  ASSERT_TRUE(element->TryInitializeHierarchy(screen));
  const Ref<UIElementController> widget =
      level_->GetSharedObject<UIManager>()->RegisterElement(std::move(element));
  widget->SetActive(true);
  Step();
  const auto view = screen.GetComponentInChildren<UIWaveStartWidgetHierarchy>();
  EXPECT_EQ(view->waveStageText->GetText(), "Stage 1 - Wave 2");
  EXPECT_EQ(view->stageTitle->GetText(), "Harbour");
  const auto& sectors = view->progress->sectors;
  // The chapter has three levels, so the first three sectors are used and the others are hidden.
  // The list has five entries, so the template may not have more than five sectors.
  const std::vector<bool> shown = {true, true, true, false, false};
  for (size_t i = 0; i < sectors.size(); ++i)
    EXPECT_EQ(sectors[i]->Object().ActiveSelf(), shown[i]);
  EXPECT_TRUE(sectors[2]->bossObject->ActiveSelf());
  EXPECT_FALSE(sectors[0]->bossObject->ActiveSelf());
  // The current wave's sector is taller than the others: 90 * 1.3 = 117.
  EXPECT_FLOAT_EQ(sectors[1]->Rect().Size().y, 117);
  EXPECT_FLOAT_EQ(sectors[0]->Rect().Size().y, 90);
  EXPECT_EQ(sectors[1]->image->GetColor(), view->progress->colorScheme.current);
  EXPECT_EQ(sectors[0]->image->GetColor(), view->progress->colorScheme.completed);
  // The icon of the chapter being played is open, while the one at the far end stays locked until
  // the chapter is done.
  EXPECT_FALSE(view->progress->currentChapter->lockObject->ActiveSelf());
  EXPECT_TRUE(view->progress->nextChapter->lockObject->ActiveSelf());
  Draw("wave_start_widget");

  // A level outside the chapters shows its numbers and no bar.
  scene->levelArgs.chapterNumber = 0;
  // The view is filled when it is shown, so the changed chapter number takes effect after
  // switching off and on. The level index is still 1, hence "Wave 2" without a stage.
  widget->SetActive(false);
  widget->SetActive(true);
  EXPECT_FALSE(view->progress->Object().ActiveSelf());
  EXPECT_EQ(view->stageTitle->GetText(), "");
  EXPECT_EQ(view->waveStageText->GetText(), "Wave 2");
}

TEST_P(BattleScreens, TheLastWaveOfAStageEndsOnTheNextStageButton) {
  LevelArgs& args = level_->GetSharedObject<LevelSceneController>()->levelArgs;
  // Index 2 of 3 is the stage's last wave, and row 3 is its boss level. That makes the claim go on
  // to the stage screen.
  args = {.chapterLevel = Store().Get<ChapterLevelsEntry>(3),
          .chapterNumber = 1,
          .levelIndex = 2,
          .totalLevels = 3};
  // One currency is collected, so the first reward text reads "+120" and the second is hidden.
  level_->GetSharedObject<LevelRewardsManager>()->GetTrackers().at(0)->CollectedReward =
      MoneyBatch({{2, 120}});
  engine::SceneObject& screen = ShowWaveComplete();
  const auto view = screen.GetComponentInChildren<UIWaveCompleteHierarchy>();
  EXPECT_EQ(view->header->OptionalTitle->GetText(), "Stage 1");
  EXPECT_EQ(view->header->Title->GetText(), "Wave 3");
  EXPECT_EQ(view->header->ResultLabel->GetText(), "Clear!");
  EXPECT_EQ(view->levelReward[0]->GetText(), "+120");
  EXPECT_FALSE(view->levelReward[1]->Object().ActiveSelf());
  Draw("wave_complete");
  // The counter has to be registered before the tap, as the claim is what asks the ads controller
  // for an interstitial.
  const Ref<CountingAds> ads = permanent_->shared.AddAlias<CountingAds, IZavuduAdsController>();
  engine::testing::Tap(*view->claimButton->Button);
  StepSeconds(0.1);
  // A level without an offer of its own tries an interstitial once claimed.
  EXPECT_EQ(ads->interstitials, 1);
  const auto stage = screen.GetComponentInChildren<UIStageCompleteAnimatorHierarchy>();
  // The stage buttons open late: 0.1 + 4.5 = 4.6 seconds after the tap they still let touches
  // through, and at 6.1 seconds they take them. This keeps a player from leaving in the middle of
  // the animation.
  StepSeconds(4.5);
  EXPECT_FALSE(stage->stageButtons->BlocksRaycasts());
  StepSeconds(1.5);
  EXPECT_TRUE(stage->stageButtons->BlocksRaycasts());
  // The screen now speaks of the next stage: number 2, with the title of the second chapter in the
  // tables.
  EXPECT_EQ(stage->unlockedLabel->GetText(), "Stage 2 unlocked!");
  EXPECT_EQ(stage->levelTitleLabel->GetText(), "Old town");
  EXPECT_FALSE(stage->dummyIcon->lockObject->ActiveSelf());
  // The travelling icon has come to rest on the bar's icon of the new stage, at its left end.
  const float rest = stage->dummyIcon->Rect().AnchoredPosition().x;
  EXPECT_FLOAT_EQ(rest, stage->chapterProgress->currentChapter->Rect().AnchoredPosition().x);
  EXPECT_LT(rest, 0);
  // The cross that strikes the boss off during the animation is gone again at the end, when the
  // bar stands for the new stage.
  EXPECT_TRUE(stage->chapterProgress->sectors[2]->cross->Object().ActiveSelf() == false);
  Draw("wave_complete_stage");
}

// A cleared stage strikes its beaten boss off the bar in ink, with the skull still there under the
// strokes, where the red close icon drawn over it hid the skull and read as a failure.
TEST_P(BattleScreens, AClearedStageStrikesItsBossOffInInkOverItsSkull) {
  level_->GetSharedObject<LevelSceneController>()->levelArgs = {
      .chapterLevel = Store().Get<ChapterLevelsEntry>(3),
      .chapterNumber = 1,
      .levelIndex = 2,
      .totalLevels = 3};
  engine::SceneObject& screen = ShowWaveComplete();
  const auto view = screen.GetComponentInChildren<UIWaveCompleteHierarchy>();
  engine::testing::Tap(*view->claimButton->Button);
  const auto stage = screen.GetComponentInChildren<UIStageCompleteAnimatorHierarchy>();
  // Sector 2 belongs to the third wave, the one with the boss. The reference is taken before the
  // animation, so the wait below can watch the cross appear.
  const UIChapterSectorHierarchy& boss = *stage->chapterProgress->sectors[2];
  // The cross appears at some point within the animation, so this waits for it instead of naming a
  // time. The further 0.4 seconds let the strokes be drawn before the picture is taken.
  ASSERT_TRUE(StepUntil([&] { return boss.cross->Object().ActiveSelf(); }, 300));
  StepSeconds(0.4);
  ASSERT_TRUE(boss.bossObject->ActiveInHierarchy());
  const engine::Image picture = Draw("boss_struck_off");
  const engine::Rect sector = boss.Rect().WorldRect();
  EXPECT_TRUE(engine::RectTransform::Of(boss.cross->Object()).WorldRect().Overlaps(sector));
  int red = 0;
  int dark = 0;
  // The bounds are cut to whole pixels, and the upper ones are left out, so the count stays within
  // the sector's rectangle.
  for (int y = static_cast<int>(sector.y); y < static_cast<int>(sector.y + sector.height); ++y)
    for (int x = static_cast<int>(sector.x); x < static_cast<int>(sector.x + sector.width); ++x) {
      // World y counts from the bottom and picture rows from the top, so the row is turned over:
      // in a picture 960 high, y 100 is row 859.
      const engine::Color32 seen = picture.At(x, picture.height - 1 - y);
      red += seen.r > 160 && seen.g < 100 && seen.b < 100;
      // Each comparison adds 1 or 0. Blue may go a little higher than red and green, so a bluish
      // ink such as (60, 60, 85) still counts as dark. A sector of 80 by 90 has 7200 pixels and
      // would need more than 900 dark ones.
      dark += seen.r < 70 && seen.g < 70 && seen.b < 90;
    }
  EXPECT_EQ(red, 0) << "red pixels over the boss's sector";
  // The skull and the strokes together, as the skull alone is most of the sector's middle.
  EXPECT_GT(dark, sector.width * sector.height / 8) << "ink over the boss's sector";
}

TEST_P(BattleScreens, TheWaveResultFadesInAndOutOverAThirdOfASecond) {
  engine::SceneObject& screen = Open("ui/battle/wave_complete");
  auto element = std::make_unique<UIWaveCompleteController>();
  ASSERT_TRUE(element->TryInitializeHierarchy(screen));
  const Ref<UIElementController> result =
      level_->GetSharedObject<UIManager>()->RegisterElement(std::move(element));
  const engine::SceneObject& view =
      screen.GetComponentInChildren<UIWaveCompleteHierarchy>()->Object();
  // The group is looked up at each call, and a view without one counts as fully opaque.
  const auto alpha = [&] {
    const auto* group = view.GetComponent<engine::CanvasGroup>();
    return group ? group->Alpha() : 1.0f;
  };
  result->SetActive(true);
  // About half way through the fade the alpha is near 0.45. The wide bounds of 0.2 and 0.8 tell a
  // running fade from one that has not begun or has jumped to its end.
  StepSeconds(0.15);
  EXPECT_GT(alpha(), 0.2f);
  EXPECT_LT(alpha(), 0.8f);
  StepSeconds(0.2);
  EXPECT_FLOAT_EQ(alpha(), 1);
  result->SetActive(false);
  StepSeconds(0.15);
  // Hiding is not immediate: the object stays active while it fades and is switched off once the
  // fade is over.
  EXPECT_TRUE(view.ActiveSelf());
  EXPECT_LT(alpha(), 0.8f);
  StepSeconds(0.2);
  EXPECT_FALSE(view.ActiveSelf());
}

TEST_P(BattleScreens, AContractsWaveNamesItsContractAndGoesOnOnceClaimed) {
  RegisterStates(Registry());
  RegisterStateComponents(engine::Get<engine::ComponentCatalog>(),
                          engine::Get<engine::BehaviourCatalog>());
  // The state tree just waits, so the progress remains Play until the claim sets it to Complete.
  // Its level type is Contract, like the provider bound below.
  WriteResource("ZavuduGameStates.tree.json", R"({
    "variables": {"progress": {"type": "LevelProgress", "value": "Play"},
                  "levelType": {"type": "GameStateEnum", "value": "Contract"}},
    "type": "Wait", "seconds": 1000})");
  LevelGameState::BindProvider(*permanent_, GameStateEnum::Contract);
  // A wave of a contract, which has no chapter-level row; the finished contract's return to its
  // tab is played through in the application's tests.
  level_->GetSharedObject<LevelSceneController>()->levelArgs = {
      .type = GameStateEnum::Contract, .contractIndex = 1, .levelIndex = 1, .totalLevels = 3};
  engine::SceneObject& screen = ShowWaveComplete();
  const auto view = screen.GetComponentInChildren<UIWaveCompleteHierarchy>();
  // Numbered as its level's title numbers it in battle; the test's content has no slots.
  EXPECT_EQ(view->header->OptionalTitle->GetText(), "Contract 2");
  // Contract and level indexes both count from zero, so index 1 reads as 2 in both titles.
  EXPECT_EQ(view->header->Title->GetText(), "Wave 2");
  const Ref<CountingAds> ads = permanent_->shared.AddAlias<CountingAds, IZavuduAdsController>();
  engine::testing::Tap(*view->claimButton->Button);
  StepSeconds(2);
  EXPECT_EQ(ads->interstitials, 1);
  EXPECT_EQ(permanent_->GetSharedObject<GameStateManager>()->GetProgress(),
            LevelProgress::Complete);
  // Seven seconds after the tap the stage buttons would be open if this were a stage's end, as
  // they are after 6.1 seconds in the test above. They stay closed here, so a contract's wave does
  // not start the stage animation.
  StepSeconds(5);
  const auto stage = screen.GetComponentInChildren<UIStageCompleteAnimatorHierarchy>();
  EXPECT_FALSE(stage->stageButtons->BlocksRaycasts());
  EXPECT_NE(stage->unlockedLabel->GetText(), "Stage 1 unlocked!");
}

INSTANTIATE_TEST_SUITE_P(Sizes, BattleScreens,
                         ::testing::Values(engine::ScreenSize{540, 960},
                                           engine::ScreenSize{900, 960},
                                           engine::ScreenSize{540, 1200}),
                         engine::testing::ScreenSizeName());

}  // namespace
}  // namespace zavudu::testing
