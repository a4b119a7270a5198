/*
 * Drives the chapter map screen with simulated taps and drags and reads back its rows, texts and
 * visible buttons. The base fixture loads small tables, makes a user and a level context and
 * builds the screen; a test then calls Open, which sets the current chapter and the energy and
 * switches the map on afresh. Which chapter is current, which is selected and which entry is paid
 * are separate states, and the buttons on offer depend on all three.
 */
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/backend/offscreen_display.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/recycling_list.h"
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
#include "ui/battle/chapters/ui_chapters_map.h"
#include "ui/battle/chapters/ui_chapters_map_scroll.h"

// The chapters map on its own template, with the energy of the player.

namespace zavudu::testing {
namespace {

// The money id of energy; it has to match the money column of player_energy_settings in the tables
// below, or the tests would fill one balance while the settings name another.
constexpr int32_t kEnergy = 3;

class ChaptersMapBase : public BattleScreenTest {
 protected:
  // Registrations come before the tables are loaded, and the user before his model is edited. The
  // energy's interact moment is set to the fixed clock, so no time lies between the two when the
  // map opens.
  explicit ChaptersMapBase(engine::ScreenSize size) : BattleScreenTest(size) {
    RegisterStates(Registry());
    RegisterEnergy(Registry());
    // After the third chapter the titles loop, with looped_start_chapter counted from zero: stage
    // 4 is index 1, Old town, and stage 5 is index 2, Docks. With map_future_chapters_count at 3,
    // a map at stage N has N + 3 rows.
    LoadRulesWithTexts(R"(
      "ui_element": [{"id": 1, "tech_title": "CHAPTER_START"}],
      "zavudu_shared_settings": [{"id": 1, "looped_start_chapter": 1,
                                  "map_future_chapters_count": 3, "map_color_chapter_number": 4}],
      "player_energy_settings": [{"id": 1, "energy_max": 10, "energy_restore_speed": 1,
                                  "money": 3}],
      "chapters": [{"id": 1, "title": "Harbour"}, {"id": 2, "title": "Old town"},
                   {"id": 3, "title": "Docks"}],
      "level_scene": [{"id": 5}],
      "chapter_levels": [{"id": 1, "chapter": 1, "level_scene": 5},
                         {"id": 2, "chapter": 1, "level_scene": 5, "has_boss": 1},
                         {"id": 3, "chapter": 2, "level_scene": 5},
                         {"id": 4, "chapter": 3, "level_scene": 5}])");
    SetNow(100000);
    CreateUser();
    Edit([&] { Model().GetNode<PlayerEnergySharedModel>()->SetInteractMoment(Now()); });
    LevelGameState::BindProvider(*permanent_, GameStateEnum::Campaign);
    level_ = CreateLevelContext();
    level_->GetSharedObject<PlayerEnergyController>();
    marlo_ = level_->GetSharedObject<MarloDataProvider>();
    BuildScreen(R"({"include": "ui/battle/chapter_map"})");
    map_ = RegisterElement<UIChaptersMapController>();
    map_->closeAction = {this, [this] { ++closed_; }};
  }

  void Open(int32_t chapter, int32_t energy) {
    level_->GetSharedObject<LevelSceneController>()->levelArgs.chapterNumber = chapter;
    SetEnergy(energy);
    // Switched off first so that the next line is a change even if an earlier Open left the map
    // on.
    map_->SetActive(false);
    map_->SetActive(true);
    Step();
  }
  void SetEnergy(int32_t energy) {
    Edit([&] { MoneySharedHelper::GetOrAddMoneyModel(Model(), kEnergy)->SetValue(energy); });
  }
  int32_t Energy() { return MoneySharedHelper::GetOrAddMoneyModel(Model(), kEnergy)->Value(); }
  engine::RecyclingList& List() {
    return *Part("ChaptersMap/Map/List").GetComponent<engine::RecyclingList>();
  }
  // Chapters count from 1 and cells from 0, so chapter 4 is cell 3. Only for chapters whose cell
  // the list holds at the moment, because the result of CellAt is used at once.
  UIChaptersMapScrollCellView& Cell(int32_t chapter) {
    return *static_cast<UIChaptersMapScrollCellView*>(List().CellAt(chapter - 1));
  }

  Ref<UIChaptersMapController> map_;
  Ref<MarloDataProvider> marlo_;
  // Counts the map's close requests and is not reset by Open, so a second play in one test brings
  // it to 2.
  int closed_ = 0;
};

class ChaptersMap : public ChaptersMapBase {
 protected:
  ChaptersMap() : ChaptersMapBase({540, 960}) {}
};

TEST_F(ChaptersMap, TheFirstChapterIsCurrentAndThreeLockedOnesFollowWithoutALineAfterTheLast) {
  Open(1, 1);
  const auto& rows = map_->MapScroll()->Rows();
  // One current chapter and three future ones; the fourth row exists although the table has three
  // chapters, because the chapters loop.
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].status, ChapterMapStatus::Current);
  EXPECT_TRUE(rows[0].selected);
  for (int i = 1; i < 4; ++i) {
    EXPECT_EQ(rows[i].status, ChapterMapStatus::Future) << i;
    EXPECT_FALSE(rows[i].selected) << i;
  }
  EXPECT_TRUE(rows[3].isLast);
  EXPECT_TRUE(Cell(1).hierarchy->line->Object().ActiveSelf());
  EXPECT_FALSE(Cell(4).hierarchy->line->Object().ActiveSelf());
  EXPECT_TRUE(Cell(2).hierarchy->lockObject->ActiveSelf());
  EXPECT_EQ(Cell(1).hierarchy->stageLabel->GetText(), "01");
  // The bodies zig-zag: odd chapters below the middle, even ones above it.
  EXPECT_LT(Cell(1).hierarchy->content->AnchoredPosition().y, 0);
  EXPECT_GT(Cell(2).hierarchy->content->AnchoredPosition().y, 0);
  EXPECT_EQ(TextOf("ChaptersMap/Header/Stage"), "Stage 1");
  EXPECT_EQ(TextOf("ChaptersMap/Header/Title"), "Harbour");
  EXPECT_EQ(TextOf("ChaptersMap/Info/Waves"), "Waves");
}

TEST_F(ChaptersMap, PlayingSpendsOneEnergyAndClosesOnceTheScreenHasSlidOut) {
  Open(1, 1);
  EXPECT_TRUE(Shown("ChaptersMap/Buttons/Play"));
  EXPECT_FALSE(Shown("ChaptersMap/Buttons/Ads"));
  EXPECT_FALSE(Shown("ChaptersMap/Buttons/Go"));
  // The priced text ends with the energy's icon and the price.
  EXPECT_TRUE(TextOf("ChaptersMap/Buttons/Play").starts_with("Play "));
  EXPECT_TRUE(TextOf("ChaptersMap/Buttons/Play").ends_with(" 1"));
  StepSeconds(1);
  engine::testing::Tap(*Part("ChaptersMap/Buttons/Play").GetComponent<engine::Button>());
  // The energy goes at the tap, while the close waits for the slide: it has not come after 0.5 s
  // and has come after 0.6 s.
  EXPECT_EQ(Energy(), 0);
  StepSeconds(0.5);
  EXPECT_EQ(closed_, 0);
  StepSeconds(0.1);
  EXPECT_EQ(closed_, 1);
}

TEST_F(ChaptersMap, WithoutEnergyOnlyTheAdIsOfferedUntilTheMoneyComesBack) {
  Open(1, 0);
  EXPECT_FALSE(Shown("ChaptersMap/Buttons/Play"));
  EXPECT_TRUE(Shown("ChaptersMap/Buttons/Ads"));
  EXPECT_EQ(TextOf("ChaptersMap/Buttons/Ads/Label"), "Play");
  // The money changes while the map is open, without another Open, so the buttons have to follow
  // the model by themselves within a step.
  Edit([&] { MoneySharedHelper::AddMoney(Model(), ContentLink<MoneyEntry>(kEnergy), 1); });
  Step();
  EXPECT_TRUE(Shown("ChaptersMap/Buttons/Play"));
  EXPECT_FALSE(Shown("ChaptersMap/Buttons/Ads"));
}

// A player who comes back to the map before his wave started has paid his entry: Play leads on
// again for nothing, even without energy left, until the wave goes in. Another stage's paid entry
// pays nothing here.
TEST_F(ChaptersMap, AnEntryIsPaidOnceUntilItsWaveGoesIn) {
  Open(1, 1);
  // The second after the tap is longer than the slide out, so closed_ is settled when play
  // returns.
  const auto play = [&] {
    StepSeconds(1);
    engine::testing::Tap(*Part("ChaptersMap/Buttons/Play").GetComponent<engine::Button>());
    StepSeconds(1);
  };
  // Unlike Open, this leaves the chapter and the energy as they are, so the paid entry meets an
  // energy of 0.
  const auto showAgain = [&] {
    map_->SetActive(false);
    map_->SetActive(true);
    Step();
  };
  play();
  ASSERT_EQ(closed_, 1);
  ASSERT_EQ(Energy(), 0);
  // The entry is remembered by its stage number, which is how stage 2 below can be told from stage
  // 1; 0 means none is paid.
  EXPECT_EQ(marlo_->PaidChapterEntry(), 1);
  showAgain();
  EXPECT_TRUE(Shown("ChaptersMap/Buttons/Play")) << "the paid entry is not offered for an ad";
  EXPECT_FALSE(Shown("ChaptersMap/Buttons/Ads"));
  EXPECT_EQ(TextOf("ChaptersMap/Buttons/Play"), "Play") << "and shows no price";
  play();
  EXPECT_EQ(closed_, 2);
  EXPECT_EQ(Energy(), 0);
  Open(2, 0);
  EXPECT_FALSE(Shown("ChaptersMap/Buttons/Play")) << "another stage's entry is not paid";
  EXPECT_TRUE(Shown("ChaptersMap/Buttons/Ads"));
  // Clears the paid entry by hand in place of a wave that starts, so this test does not check who
  // clears it in play.
  marlo_->SetPaidChapterEntry(0);
  Open(1, 0);
  EXPECT_FALSE(Shown("ChaptersMap/Buttons/Play")) << "once the wave went in, an entry costs again";
  EXPECT_TRUE(Shown("ChaptersMap/Buttons/Ads"));
}

TEST_F(ChaptersMap, ATappedFutureChapterShowsLockedAndGoBringsTheCurrentOneBack) {
  Open(1, 1);
  StepSeconds(1);
  engine::testing::Tap(*Cell(3).hierarchy->button);
  Step();
  // The selection moves to 3 while chapter 1 stays current; that difference is what swaps Play for
  // Go.
  EXPECT_EQ(map_->MapScroll()->SelectedData->chapterNumber, 3);
  EXPECT_EQ(TextOf("ChaptersMap/Header/Stage"), "Stage 3");
  EXPECT_EQ(TextOf("ChaptersMap/Header/Title"), "Docks");
  EXPECT_TRUE(Shown("ChaptersMap/Info/Art/Lock"));
  EXPECT_FALSE(Shown("ChaptersMap/Info/Progress"));
  EXPECT_TRUE(Part("ChaptersMap/Info/Art").GetComponent<engine::UiImage>()->GetMaterial());
  EXPECT_FALSE(Shown("ChaptersMap/Buttons/Play"));
  EXPECT_TRUE(Shown("ChaptersMap/Buttons/Go"));
  // The lock says what moves the player on, and the way back says where it goes.
  EXPECT_TRUE(Shown("ChaptersMap/Info/Art/Lock/Caption"));
  EXPECT_EQ(TextOf("ChaptersMap/Buttons/Go"), "To my stage");
  EXPECT_TRUE(Cell(3).hierarchy->selectionObject->ActiveSelf());
  EXPECT_FALSE(Cell(1).hierarchy->selectionObject->ActiveSelf());
  // A money change keeps the go button for a chapter that is not the current one.
  Edit([&] { MoneySharedHelper::AddMoney(Model(), ContentLink<MoneyEntry>(kEnergy), 1); });
  Step();
  EXPECT_TRUE(Shown("ChaptersMap/Buttons/Go"));
  // The selected chapter ignores a second tap.
  engine::testing::Tap(*Cell(3).hierarchy->button);
  engine::testing::Tap(*Part("ChaptersMap/Buttons/Go").GetComponent<engine::Button>());
  StepSeconds(0.6);
  EXPECT_EQ(map_->MapScroll()->SelectedData->chapterNumber, 1);
  EXPECT_TRUE(Shown("ChaptersMap/Buttons/Play"));
  EXPECT_FALSE(Shown("ChaptersMap/Info/Art/Lock"));
  EXPECT_FALSE(Shown("ChaptersMap/Info/Art/Lock/Caption"));
  EXPECT_FALSE(Part("ChaptersMap/Info/Art").GetComponent<engine::UiImage>()->GetMaterial());
}

TEST_F(ChaptersMap, PassedChaptersAreCheckedAndLoopedRowsKeepTheRealStageNumber) {
  // Three chapter rows, looping back to the second after the third.
  Open(5, 1);
  const auto& rows = map_->MapScroll()->Rows();
  ASSERT_EQ(rows.size(), 8u);
  EXPECT_EQ(rows[1].status, ChapterMapStatus::Passed);
  EXPECT_EQ(TextOf("ChaptersMap/Header/Stage"), "Stage 5");
  EXPECT_EQ(TextOf("ChaptersMap/Header/Title"), "Docks");
  EXPECT_EQ(rows[3].chapter->Title(), "Old town");
  // The list opens near the current chapter.
  EXPECT_GT(List().FirstVisibleIndex(), 0);
  EXPECT_NE(List().CellAt(4), nullptr);
  UIChaptersMapScrollCellView& passed = Cell(4);
  EXPECT_TRUE(passed.hierarchy->checkmarkObject->ActiveSelf());
  EXPECT_FALSE(passed.hierarchy->stageObject->ActiveSelf());
  // A passed chapter cannot be selected: the tap leaves the selection on 5.
  engine::testing::Tap(*passed.hierarchy->button);
  Step();
  EXPECT_EQ(map_->MapScroll()->SelectedData->chapterNumber, 5);
}

TEST_F(ChaptersMap, ADraggedMapComesToRestOnAChapter) {
  // Stage 8 gives 11 rows, which leaves chapters on both sides to drag to.
  Open(8, 1);
  StepSeconds(1);
  const float start = List().ScrollPosition();
  // At rest the position is a whole multiple of 150: 1050 leaves 0, while 1100 would leave 50.
  EXPECT_FLOAT_EQ(std::fmod(start, 150), 0);
  const engine::Vec2 from = *engine::TouchPointOf(List());
  for (const float pixels : {-70.0f, 45.0f, 20.0f}) {
    engine::testing::Drag(from, from + engine::Vec2(pixels, 0));
    StepSeconds(2);
    const float position = List().ScrollPosition();
    EXPECT_FLOAT_EQ(std::fmod(position, 150), 0) << pixels;
    EXPECT_GE(position, 0);
  }
  // Without this, a list that ignored the drags would pass too, as its start is already a multiple
  // of 150.
  EXPECT_NE(List().ScrollPosition(), start);
}

// The size comes from the test parameter and reaches the base before the screen is built, so the
// layout is made for it from the start.
class ChaptersMapDrawing : public ChaptersMapBase,
                           public ::testing::WithParamInterface<engine::ScreenSize> {
 protected:
  ChaptersMapDrawing() : ChaptersMapBase(GetParam()) {}
};

TEST_P(ChaptersMapDrawing, TheMapFitsTheScreen) {
  Open(2, 1);
  StepSeconds(1);
  Draw("chapters_map");
  // With stage 2 current the rows run to 5, so chapter 4 is a future one and its tap brings up Go.
  engine::testing::Tap(*Cell(4).hierarchy->button);
  StepSeconds(0.3);
  Draw("chapters_map_future");
  EXPECT_TRUE(Shown("ChaptersMap/Buttons/Go"));
}

INSTANTIATE_TEST_SUITE_P(Sizes, ChaptersMapDrawing,
                         ::testing::Values(engine::ScreenSize{540, 960},
                                           engine::ScreenSize{960, 540},
                                           engine::ScreenSize{540, 1170}));

}  // namespace
}  // namespace zavudu::testing
