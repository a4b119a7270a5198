/*
 * Opens the chapter start screen for a user whose energy each test sets, and checks what it shows,
 * what it spends and when it reports that it is closed. The constructor builds from the bottom up:
 * registrations, rules, user, level and only then the screen. Open puts the energy in place and
 * shows the screen afresh, after which tests step time, tap or edit the money and look at the
 * parts again.
 */
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/ui_image.h"
#include "gameplay/heroes/marlo_level_services.h"
#include "gameplay/scene/level_scene_controller.h"
#include "gameplay/states/level_game_state.h"
#include "gameplay/states/register_states.h"
#include "meta/energy/player_energy_controller.h"
#include "meta/energy/register_energy.h"
#include "model/money/money_shared_helper.h"
#include "model/schema/money_models.h"
#include "support/engine/touches.h"
#include "support/game/battle_screen_test.h"
#include "tables/levels/chapter_tables.h"
#include "ui/battle/chapters/ui_chapter_progress.h"
#include "ui/battle/chapters/ui_chapter_start.h"

// The plain chapter start on its own template, with the energy of the player.

namespace zavudu::testing {
namespace {

// This is the id of the money that stands for energy, not an amount; it must equal "money" in the
// player_energy_settings row below.
constexpr int32_t kEnergy = 3;

class ChapterStart : public BattleScreenTest {
 protected:
  ChapterStart() : BattleScreenTest({540, 960}) {
    RegisterStates(Registry());
    RegisterEnergy(Registry());
    LoadRulesWithTexts(R"(
      "ui_element": [{"id": 1, "tech_title": "CHAPTER_START"}],
      "zavudu_shared_settings": [{"id": 1, "looped_start_chapter": 1}],
      "player_energy_settings": [{"id": 1, "energy_max": 10, "energy_restore_speed": 1,
                                  "money": 3}],
      "chapters": [{"id": 1, "title": "Harbour"}], "level_scene": [{"id": 5}],
      "chapter_levels": [{"id": 1, "chapter": 1, "level_scene": 5},
                         {"id": 2, "chapter": 1, "level_scene": 5},
                         {"id": 3, "chapter": 1, "level_scene": 5, "has_boss": 1}])");
    SetNow(100000);
    CreateUser();
    SetEnergy(1);
    // The moment is set to the fixed clock's present, so no time has gone by for which energy
    // could be restored.
    Edit([&] { Model().GetNode<PlayerEnergySharedModel>()->SetInteractMoment(Now()); });
    LevelGameState::BindProvider(*permanent_, GameStateEnum::Campaign);
    level_ = CreateLevelContext();
    LevelArgs& args = level_->GetSharedObject<LevelSceneController>()->levelArgs;
    args.chapterNumber = 1;
    // Row 1 is the first of the chapter's three levels, which the header test sees as "Stage 1" of
    // "Harbour".
    args.chapterLevel = Store().Get<ChapterLevelsEntry>(1);
    // The level makes its energy controller before its screens.
    level_->GetSharedObject<PlayerEnergyController>();
    BuildScreen(R"({"include": "ui/battle/chapter_start"})");
    start_ = RegisterElement<UIChapterStartController>();
    // Counts the calls, so a test can tell a screen that has closed from one still on its way out.
    start_->closeAction = {this, [this] { ++closed_; }};
  }

  void Open(int32_t energy) {
    SetEnergy(energy);
    // Hiding it first makes the next line a real opening even when the screen is already up, as in
    // a test that calls Open twice. The energy is set before that, so the screen opens on the new
    // amount.
    start_->SetActive(false);
    start_->SetActive(true);
    Step();
  }
  // Sets the amount outright whatever it was before, unlike AddMoney, which adds to it.
  void SetEnergy(int32_t energy) {
    Edit([&] { MoneySharedHelper::GetOrAddMoneyModel(Model(), kEnergy)->SetValue(energy); });
  }
  int32_t Energy() { return MoneySharedHelper::GetOrAddMoneyModel(Model(), kEnergy)->Value(); }
  engine::Color SectorColor(int index) {
    // Sectors count from 0, and at() throws for one the progress bar does not have.
    return Part("ChapterStart/Info/Progress")
        .GetComponent<UIChapterProgressHierarchy>()
        ->sectors.at(index)
        ->image->GetColor();
  }

  Ref<UIChapterStartController> start_;
  int closed_ = 0;
};

TEST_F(ChapterStart, PlayingSpendsOneEnergySlidesOutAndThenCloses) {
  Open(1);
  EXPECT_EQ(TextOf("ChapterStart/Header/Stage"), "Stage 1");
  EXPECT_EQ(TextOf("ChapterStart/Header/Title"), "Harbour");
  EXPECT_EQ(TextOf("ChapterStart/Info/Waves"), "Waves");
  EXPECT_TRUE(Part("ChapterStart/Buttons/Play").ActiveSelf());
  EXPECT_FALSE(Part("ChapterStart/Buttons/Ads").ActiveSelf());
  // The play button names its price, a unit of energy.
  EXPECT_EQ(TextOf("ChapterStart/Buttons/Play"), "Play <sprite=\"icon0\" index=0> 1");
  StepSeconds(1);
  Draw("chapter_start_play");
  engine::testing::Tap(*Part("ChapterStart/Buttons/Play").GetComponent<engine::Button>());
  // The energy goes at the tap, 1 - 1 = 0, while the close action waits for the slide to end; 0.7
  // seconds are enough for that.
  EXPECT_EQ(Energy(), 0);
  EXPECT_EQ(closed_, 0);
  StepSeconds(0.7);
  EXPECT_EQ(closed_, 1);
}

TEST_F(ChapterStart, WithoutEnergyOnlyTheAdIsOfferedAndAMoneyChangeBringsPlayBack) {
  Open(0);
  EXPECT_FALSE(Part("ChapterStart/Buttons/Play").ActiveSelf());
  EXPECT_TRUE(Part("ChapterStart/Buttons/Ads").ActiveSelf());
  StepSeconds(1);
  Draw("chapter_start_ad");
  // The screen is not opened again here: the change of money alone has to swap the buttons.
  Edit([&] { MoneySharedHelper::AddMoney(Model(), ContentLink<MoneyEntry>(kEnergy), 1); });
  Step();
  EXPECT_TRUE(Part("ChapterStart/Buttons/Play").ActiveSelf());
  EXPECT_FALSE(Part("ChapterStart/Buttons/Ads").ActiveSelf());
}

TEST_F(ChapterStart, LostWavesFlashOnceAndSettleOnTheFutureColour) {
  // This must be set before Open, since the opening reads it. With 2 lost waves the sectors 0 and
  // 1 flash.
  level_->GetSharedObject<MarloDataProvider>()->LostStageProgress = 2;
  Open(1);
  const auto& view = *Part("ChapterStart").GetComponent<UIChapterStartHiearchy>();
  EXPECT_EQ(SectorColor(0), view.lostWavesColor);
  EXPECT_EQ(SectorColor(1), view.lostWavesColor);
  // Opening uses the number up, which is what keeps the flash from coming back at the second Open
  // below.
  EXPECT_EQ(level_->GetSharedObject<MarloDataProvider>()->LostStageProgress, 0);
  // Long enough for the flash to end and the colours to settle.
  StepSeconds(2.5);
  const engine::Color future = view.progress->colorScheme.future;
  EXPECT_EQ(SectorColor(0), future);
  EXPECT_EQ(SectorColor(1), future);
  Open(1);
  // Checked straight after opening, with no time to settle, so a repeated flash would show here as
  // the lost colour.
  EXPECT_EQ(SectorColor(0), future);
}

}  // namespace
}  // namespace zavudu::testing
