/*
 * Checks how a count of completed levels, or an index into the scenes, is turned into the
 * arguments of the level to play. The campaign provider reads the count from the model, so its
 * tests edit the model and ask again. The test provider keeps its own index, which asking for an
 * offset moves, so the order of calls in its test matters.
 */
#include "gameplay/levels/campaign_levels_provider.h"
#include "gameplay/levels/test_levels_provider.h"
#include "gameplay/states/register_states.h"
#include "model/schema/campaign_models.h"
#include "support/rules/model_test.h"
#include "tables/levels/chapter_tables.h"

namespace zavudu::testing {
namespace {

class LevelsProviderTest : public ModelTest {
 protected:
  LevelsProviderTest() {
    RegisterStates(Registry());
    // Three chapters of 2, 1 and 2 levels; the campaign goes on at the second after the third.
    LoadContent(R"({"zavudu_shared_settings": [{"id": 1, "looped_start_chapter": 1}],
      "weapon_types": [{"id": 4, "tech_title": "pistols"}],
      "level_scene": [{"id": 5, "index": 3, "weapon_type": 4}, {"id": 6, "index": 1},
                      {"id": 7, "index": 2}],
      "chapters": [{"id": 10}, {"id": 20}, {"id": 30}],
      "chapter_levels": [{"id": 1, "chapter": 10, "level_scene": 5},
                         {"id": 2, "chapter": 10, "level_scene": 6},
                         {"id": 3, "chapter": 20, "level_scene": 7},
                         {"id": 4, "chapter": 30, "level_scene": 5},
                         {"id": 5, "chapter": 30, "level_scene": 6}]})");
    campaign_ = permanent_->GetSharedObject<CampaignLevelsProvider>();
  }

  // Adds to the stored count instead of replacing it, so a caller that wants a given total passes
  // the difference.
  void Complete(int32_t levels) {
    Edit([&] {
      auto node = Model().GetNode<ZavuduCampaignSharedModel>();
      node->SetTotalLevelsComplete(node->TotalLevelsComplete() + levels);
    });
  }

  Ref<CampaignLevelsProvider> campaign_;
};

TEST_F(LevelsProviderTest, CampaignFollowsTheModelAndLoopsFromTheSharedSetting) {
  struct Case {
    int32_t completed;
    int32_t chapterNumber, levelIndex, globalIndex, sceneId;
    bool looped;
    const char* statistics;
  };
  // The content has five levels. With all five completed the campaign returns to the chapter at
  // zero-based index 1, id 20, so the global index drops back to 2 while the chapter number goes
  // on to 4. A sixth completion leads to the first level of chapter 30, now numbered 5, at global
  // index 3.
  const Case cases[] = {
      {0, 1, 0, 0, 5, false, "001_01"}, {1, 1, 1, 1, 6, false, "001_02"},
      {2, 2, 0, 2, 7, false, "002_01"}, {4, 3, 1, 4, 6, false, "003_02"},
      {5, 4, 0, 2, 7, true, "004_01"},  {6, 5, 0, 3, 5, true, "005_01"},
  };
  int32_t completed = 0;
  for (const Case& c : cases) {
    Complete(c.completed - completed);
    completed = c.completed;
    const LevelArgs level = campaign_->GetActualLevel();
    SCOPED_TRACE(c.completed);
    EXPECT_EQ(level.type, GameStateEnum::Campaign);
    EXPECT_EQ(level.chapterNumber, c.chapterNumber);
    EXPECT_EQ(level.levelIndex, c.levelIndex);
    EXPECT_EQ(level.globalLevelIndex, c.globalIndex);
    EXPECT_EQ(level.sceneEntry.Id(), c.sceneId);
    EXPECT_EQ(level.looped, c.looped);
    EXPECT_EQ(campaign_->GetStatisticsTitle(level), c.statistics);
    // The scene id starts at bit 21, above the chapter number: chapter 2 on scene 7 gives 2 + 7 *
    // 2097152 = 14680066.
    EXPECT_EQ(level.hash, c.chapterNumber | (c.sceneId << 21));
  }
}

TEST_F(LevelsProviderTest, CampaignTitlesAndClampedIndexes) {
  // Chapter index 9 is held to 2 and level index 9 to 1, which is row 5. The third argument is not
  // held to the table: it sets the chapter number, 11 + 1 = 12.
  LevelArgs level = campaign_->GetCampaignLevelArgs(9, 9, 11);
  EXPECT_EQ(level.chapterLevel.Id(), 5) << "the last level of the last chapter";
  EXPECT_EQ(level.chapterNumber, 12);
  EXPECT_EQ(campaign_->GetStatisticsTitle(campaign_->GetCampaignLevelArgs(0, 0, 11)), "012_01");
  EXPECT_EQ(campaign_->GetNumberTitle(level, "-"), "12-2");
  EXPECT_EQ(campaign_->GetTitle(level), "UI_LevelStage 12-2");
  EXPECT_EQ(campaign_->GetNumberTitle(*Store().Get<ChapterLevelsEntry>(3), "-"), "2-1");
  EXPECT_EQ(campaign_->GetCampaignLevelArgs(*Store().Get<ChapterLevelsEntry>(4)).globalLevelIndex,
            3);
}

TEST_F(LevelsProviderTest, WeaponTypeAndNextLevelType) {
  EXPECT_EQ(campaign_->WeaponType(), "pistols");
  Complete(1);
  EXPECT_EQ(campaign_->WeaponType(), "rifle") << "a scene without a weapon type";
  EXPECT_EQ(campaign_->GetNextLevelType(), GameStateEnum::Campaign);
}

TEST_F(LevelsProviderTest, TestLevelsWalkTheScenesByIndexBothWays) {
  // The index is static and outlives a test, so it is reset here to keep the result free of the
  // order in which tests run.
  TestLevelsProvider::CurrentIndex = 0;
  const Ref<TestLevelsProvider> test = permanent_->GetSharedObject<TestLevelsProvider>();
  EXPECT_EQ(test->GetActualLevel().sceneEntry.Id(), 6);
  EXPECT_EQ(test->GetLevelWithOffset(1).sceneEntry.Id(), 7);
  EXPECT_EQ(test->GetActualLevel().sceneEntry.Id(), 7) << "the offset moved the index";
  // Sorted by their index the scenes are 6, 7, 5. Two steps from position 1 make 3, which wraps to
  // 0, scene 6. One step back from there wraps to position 2, scene 5.
  EXPECT_EQ(test->GetLevelWithOffset(2).sceneEntry.Id(), 6) << "wraps forwards";
  const LevelArgs back = test->GetLevelWithOffset(-1);
  EXPECT_EQ(back.sceneEntry.Id(), 5) << "wraps backwards";
  EXPECT_EQ(back.type, GameStateEnum::Test);
  EXPECT_EQ(back.levelIndex, 2);
  EXPECT_EQ(test->GetNextLevelType(), GameStateEnum::Test);
  EXPECT_EQ(test->GetStatisticsTitle(back), "");
}

}  // namespace
}  // namespace zavudu::testing
