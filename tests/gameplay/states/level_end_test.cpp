/*
 * Ends campaign levels won and lost, and checks the announcement, the count of finished levels and
 * the move to the next one. The fixture binds the campaign provider, opens a level context and
 * writes each finish event into names_ as a level name and a result.
 */
#include "gameplay/levels/campaign_levels_provider.h"
#include "gameplay/states/end_states.h"
#include "gameplay/states/level_events.h"
#include "gameplay/states/level_game_state.h"
#include "gameplay/states/register_states.h"
#include "model/schema/campaign_models.h"
#include "support/rules/rules_test.h"

namespace zavudu::testing {
namespace {

class LevelEndTest : public RulesTest {
 protected:
  LevelEndTest() {
    RegisterStates(Registry());
    RegisterLevelFlow(Registry());
    LoadRules(R"("chapters": [{"id": 1}], "level_scene": [{"id": 5}, {"id": 6}],
      "chapter_levels": [{"id": 1, "chapter": 1, "level_scene": 5},
                         {"id": 2, "chapter": 1, "level_scene": 6}])");
    LevelGameState::BindProvider(*permanent_, GameStateEnum::Campaign);
    level_ = CreateLevelContext();
    // The event's arguments are static and are read while it is being raised. Two announcements
    // would show up as two entries in names_.
    finished_ = permanent_->events.Subscribe<LevelFinishedGlobalEvent>(this, [this] {
      names_ += LevelFinishedGlobalEvent::args.StatisticsLevelName +
                (LevelFinishedGlobalEvent::args.IsWin ? " won " : " lost ");
    });
  }

  int32_t Completed() {
    return Model().GetNode<ZavuduCampaignSharedModel>()->TotalLevelsComplete();
  }

  Ref<Context> level_;
  Subscription finished_;
  std::string names_;
};

TEST_F(LevelEndTest, AWinIsAnnouncedOnceAndCounted) {
  EXPECT_TRUE(LevelCompleteUtils::EndLevel(*level_, true));
  EXPECT_EQ(names_, "001_01 won ");
  EXPECT_EQ(Completed(), 1);
  // Scene 5 belongs to the first level and scene 6 to the second, so the provider has moved on
  // without a new level context.
  EXPECT_EQ(level_->GetSharedObject<LevelsProvider>()->GetActualLevel().sceneEntry.Id(), 6)
      << "the next level follows at once";
}

TEST_F(LevelEndTest, ADefeatWithoutRewardPaysNothingButIsAnnounced) {
  // For this defeat EndLevel returns false and stays silent; the announcement comes from
  // RaiseLevelFinished, and the count stays at 0.
  EXPECT_FALSE(LevelCompleteUtils::EndLevel(*level_, false));
  EXPECT_EQ(names_, "");
  LevelCompleteUtils::RaiseLevelFinished(*level_, false);
  EXPECT_EQ(names_, "001_01 lost ");
  EXPECT_EQ(Completed(), 0);
}

}  // namespace
}  // namespace zavudu::testing
