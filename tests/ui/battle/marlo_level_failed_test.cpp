/*
 * Shows the defeat screen for one hero in chosen states of health and earlier restores, then
 * checks the layout, which buttons are offered and what they change in the model. The constructor
 * loads the tables, binds the campaign provider, sets the level arguments and registers the
 * screen, in that order. A test calls Open with the hero's state, reads or taps parts by path, and
 * asks Hero for the outcome. The suite runs once for each screen size listed at the end.
 */
#include "engine/backend/offscreen_display.h"
#include "engine/behaviour/behaviour_catalog.h"
#include "engine/scene/component_catalog.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/heroes/marlo_level_services.h"
#include "gameplay/scene/level_scene_controller.h"
#include "gameplay/states/game_state_manager.h"
#include "gameplay/states/level_game_state.h"
#include "gameplay/states/register_states.h"
#include "model/heroes/mobs_shared_utils.h"
#include "model/levels/level_commands.h"
#include "model/schema/campaign_models.h"
#include "support/engine/screen_size_name.h"
#include "support/engine/touches.h"
#include "support/game/battle_screen_test.h"
#include "tables/levels/chapter_tables.h"
#include "ui/battle/failed/ui_marlo_level_failed.h"
#include "ui/framework/elements/press_hold.h"
#include "ui/framework/widgets/landscape_layout.h"

// The defeat screen of a wave as the data folder has it, in each state of the hero, drawn on five
// screen sizes (kept in ZAVUDU_SHOTS when that names a folder).

namespace zavudu::testing {
namespace {

// The screen size is the test parameter and goes to the base class, so the display has that size
// before the screen is built.
class MarloLevelFailed : public BattleScreenTest,
                         public ::testing::WithParamInterface<engine::ScreenSize> {
 protected:
  MarloLevelFailed() : BattleScreenTest(GetParam()) {
    RegisterStates(Registry());
    // The rows form a chain: chapter 1 names the hero set 7, whose single entry is mob 1. The
    // chapter therefore has exactly one hero, the one that Hero reads at index 0.
    LoadRulesWithTexts(R"(
      "ui_element": [{"id": 1, "tech_title": "LEVEL_FAILED"}],
      "common_ads_settings": [{"id": 1, "ads_tickets": 3}],
      "zavudu_shared_settings": [{"id": 1, "looped_start_chapter": 1}],
      "zavudu_mobs": [{"id": 1, "admin_title": "Ann"}],
      "zavudu_mob_ranks": [{"id": 1}],
      "zavudu_mob_levels": [{"id": 1, "mob": 1, "level": 1, "price": 50, "money": 2, "rank": 1}],
      "mobs_sets": [{"id": 7}], "mobs_set_mobs": [{"id": 1, "parent_set": 7, "zavudu_mob": 1}],
      "chapters": [{"id": 1, "heroes": 7}], "level_scene": [{"id": 5}],
      "chapter_levels": [{"id": 1, "chapter": 1, "level_scene": 5, "title": "Harbour gate"},
                         {"id": 2, "chapter": 1, "level_scene": 5},
                         {"id": 3, "chapter": 1, "level_scene": 5, "has_boss": 1}])");
    LevelGameState::BindProvider(*permanent_, GameStateEnum::Campaign);
    level_ = CreateLevelContext();
    // Taken by reference, so the assignments below change the scene controller's own arguments.
    // They come before the screen is built and registered.
    LevelArgs& args = level_->GetSharedObject<LevelSceneController>()->levelArgs;
    args.chapterNumber = 1;
    args.levelIndex = 1;
    args.chapterLevel = Store().Get<ChapterLevelsEntry>(1);
    BuildScreen(R"({"include": "ui/battle/marlo_level_failed"})");
    failed_ = RegisterElement<UIMarloLevelFailedController>();
  }

  /// The hero with that health and number of restores, then the screen shown and come in, its
  /// buttons within a finger's reach.
  void Open(double health, int32_t restores) {
    // The first Open of a test may have to add the hero to the player's model; a later one finds
    // him there and only changes his health and restores.
    Edit([&] {
      std::shared_ptr<ZavuduMobSharedModel> hero = Hero().model;
      if (!hero) hero = MobsSharedUtils::AddNewMob(Model(), 1);
      hero->SetHp(health);
      hero->SetRestores(restores);
    });
    // Switching off first makes a second Open within a test show the screen afresh, so it takes up
    // the hero's new state.
    failed_->SetActive(false);
    failed_->SetActive(true);
    StepSeconds(kEndOfFightPressHold);
  }
  // Looked up anew at each call, so a check after a tap sees the hero as he is then.
  HeroData Hero() {
    return level_->GetSharedObject<HeroesDataProvider>()->GetCurrentChapterHeroes().at(0);
  }
  // The order is Restore, Main, GiveUp; the expected lists in the tests rely on it.
  std::vector<bool> ShownButtons() {
    return {Part("MarloLevelFailed/Buttons/Restore").ActiveSelf(),
            Part("MarloLevelFailed/Buttons/Main").ActiveSelf(),
            Part("MarloLevelFailed/Buttons/GiveUp").ActiveSelf()};
  }

  /// Whether the two parts' rectangles share any height on the screen.
  bool ShareHeight(const std::string& a, const std::string& b) {
    // World rectangles are used because the two parts may have different parents. The comparisons
    // are strict, so parts that just touch do not share height: one from 0 to 10 and one from 10
    // to 20 give false, as 10 < 10 fails.
    const engine::Rect first = engine::RectTransform::Of(Part(a)).WorldRect();
    const engine::Rect second = engine::RectTransform::Of(Part(b)).WorldRect();
    return first.y < second.y + second.height && second.y < first.y + first.height;
  }

  Ref<UIMarloLevelFailedController> failed_;
};

// The title stands between the header and the hero's card; the revive stands under the card on an
// upright phone and beside it in a landscape window, where the card and the buttons share its
// width.
TEST_P(MarloLevelFailed, TheTitleStandsBetweenTheHeaderAndTheHerosCard) {
  Open(0, 0);
  EXPECT_FALSE(ShareHeight("MarloLevelFailed/Header", "MarloLevelFailed/Result"));
  EXPECT_FALSE(ShareHeight("MarloLevelFailed/Result", "MarloLevelFailed/Hero/Frame"));
  // An upright screen is done after this check; the rest applies to the landscape layout, where
  // card and buttons stand side by side.
  if (!LandscapeLayout::IsLandscape()) {
    EXPECT_FALSE(ShareHeight("MarloLevelFailed/Hero/Frame", "MarloLevelFailed/Buttons/Restore"));
    return;
  }
  const engine::Rect card =
      engine::RectTransform::Of(Part("MarloLevelFailed/Hero/Frame")).WorldRect();
  const float screen = static_cast<float>(GetParam().width);
  for (const char* button : {"Restore", "GiveUp"}) {
    const engine::Rect box =
        engine::RectTransform::Of(Part(std::string("MarloLevelFailed/Buttons/") + button))
            .WorldRect();
    // Three conditions place a button beside the card: it starts right of the card's right edge,
    // it ends within the screen's width, and it overlaps the card in height.
    EXPECT_GT(box.x, card.x + card.width) << button << " beside the card";
    EXPECT_LE(box.x + box.width, screen) << button;
    EXPECT_TRUE(ShareHeight("MarloLevelFailed/Hero/Frame",
                            std::string("MarloLevelFailed/Buttons/") + button))
        << button;
  }
  EXPECT_GE(card.x, 0);
}

// The line that a revive starts the wave over, shown on a wave loaded afresh, stands between the
// revive and the leave buttons with room above and below it.
TEST_P(MarloLevelFailed, TheWaveStartsOverLineHasRoomBetweenTheButtons) {
  Open(0, 0);
  // Switched on by hand, as this wave was not loaded afresh and the line would stay hidden. The
  // step lets the layout settle before it is measured.
  Part("MarloLevelFailed/Buttons/Restart").SetActive(true);
  Step();
  const auto box = [this](const std::string& path) {
    return engine::RectTransform::Of(Part("MarloLevelFailed/Buttons/" + path)).WorldRect();
  };
  const engine::Rect line = box("Restart");
  EXPECT_GE(box("Restore").y - (line.y + line.height), line.height / 3);
  EXPECT_GE(line.y - (box("GiveUp").y + box("GiveUp").height), line.height / 3);
  Draw("marlo_level_failed_reopened");
}

// With no restore used, the dead hero is offered the revive and the way out, and the main button
// stays hidden. The tap raises his restores from 0 to 1 and leaves him alive.
TEST_P(MarloLevelFailed, AFirstDeathOffersTheRestoreAndTheRestoreBringsTheHeroBack) {
  Open(0, 0);
  EXPECT_EQ(ShownButtons(), (std::vector<bool>{true, false, true}));
  EXPECT_EQ(TextOf("MarloLevelFailed/Buttons/Restore"), "Revive");
  EXPECT_EQ(TextOf("MarloLevelFailed/Buttons/GiveUp"), "Leave the stage");
  EXPECT_EQ(TextOf("MarloLevelFailed/Header/Stage"), "Stage 1");
  EXPECT_EQ(TextOf("MarloLevelFailed/Header/Wave"), "Harbour gate");
  EXPECT_EQ(TextOf("MarloLevelFailed/Result"), "Failed!");
  Draw("marlo_level_failed_restore");
  engine::testing::Tap(*Part("MarloLevelFailed/Buttons/Restore").GetComponent<engine::Button>());
  EXPECT_EQ(Hero().Restores(), 1);
  EXPECT_FALSE(Hero().Dead());
}

TEST_P(MarloLevelFailed, ARestoreSpendsAnAdTicketWhileThePlayerHoldsOne) {
  // The ticket is given before Open, so the screen already finds it when it chooses between the
  // ticket and the ad icon.
  Give(kCrystals, 1);
  Open(0, 0);
  EXPECT_TRUE(Part("MarloLevelFailed/Buttons/Restore/Ticket").ActiveSelf());
  EXPECT_FALSE(Part("MarloLevelFailed/Buttons/Restore/Ad").ActiveSelf());
  engine::testing::Tap(*Part("MarloLevelFailed/Buttons/Restore").GetComponent<engine::Button>());
  // The balance goes from 1 to 0 and the restore is counted as usual, without an ad having to
  // play.
  EXPECT_EQ(Balance(kCrystals), 0);
  EXPECT_EQ(Hero().Restores(), 1);
}

// One restore already used takes the revive away, and leaving moves to the main button. The second
// Open sets health 0.5 and no restores: a hero who is alive needs no revive, so just the give-up
// button is left.
TEST_P(MarloLevelFailed, ADeathAfterARestoreLeavesOnlyGivingUpAndALivingHeroMayGiveUpToo) {
  Open(0, 1);
  EXPECT_EQ(ShownButtons(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(TextOf("MarloLevelFailed/Buttons/Main"), "Leave the stage");
  Draw("marlo_level_failed_fatal");
  Open(0.5, 0);
  EXPECT_EQ(ShownButtons(), (std::vector<bool>{false, false, true}));
}

TEST_P(MarloLevelFailed, GivingUpLosesTheStagesProgressAndLeavesTheWave) {
  StartLocalData();
  RegisterStateComponents(engine::Get<engine::ComponentCatalog>(),
                          engine::Get<engine::BehaviourCatalog>());
  // The state tree does nothing but wait for 1000 seconds, so the progress stays at Play until the
  // screen changes it. Its level type matches the provider bound in the constructor.
  WriteResource("ZavuduGameStates.tree.json", R"({
    "variables": {"progress": {"type": "LevelProgress", "value": "Play"},
                  "levelType": {"type": "GameStateEnum", "value": "Campaign"}},
    "type": "Wait", "seconds": 1000})");
  // Adds two completed levels, so that giving up has something to lose: the total falls back to 0
  // and the 2 are noted as lost progress.
  Run(DebugChangeLevelCommand{.levelType = 1, .addLevels = 2});
  Open(0, 1);
  Press("MarloLevelFailed/Buttons/Main");
  EXPECT_EQ(Model().GetNode<ZavuduCampaignSharedModel>()->TotalLevelsComplete(), 0);
  EXPECT_EQ(level_->GetSharedObject<MarloDataProvider>()->LostStageProgress, 2);
  EXPECT_EQ(permanent_->GetSharedObject<GameStateManager>()->GetProgress(),
            LevelProgress::Complete);
}

// The list runs from a small phone to a tall one and a nearly square screen; 1000 by 600 is the
// one that is wider than tall.
INSTANTIATE_TEST_SUITE_P(Sizes, MarloLevelFailed,
                         ::testing::Values(engine::ScreenSize{540, 960},
                                           engine::ScreenSize{900, 960},
                                           engine::ScreenSize{540, 1200},
                                           engine::ScreenSize{360, 640},
                                           engine::ScreenSize{1000, 600}),
                         engine::testing::ScreenSizeName());

}  // namespace
}  // namespace zavudu::testing
