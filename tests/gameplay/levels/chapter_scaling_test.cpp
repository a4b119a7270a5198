/*
 * Follows stat and reward scaling from CSV tables on disk to the numbers that a mob or a payout
 * ends with. The fixture writes one table of chapter factors and one of a mob's base values, and a
 * fixed provider lets each test choose the level type and chapter. A level context is made for
 * that choice, its scaler changes the stats or money in place, and the test compares the result.
 */
#include "assets/scale_tables/scale_tables_manager.h"
#include "assets/tables/scale_table_entry.h"
#include "engine/files/files.h"
#include "engine/files/paths.h"
#include "gameplay/levels/chapters_scale_holder.h"
#include "gameplay/levels/level_reward_scaler_controller.h"
#include "gameplay/levels/levels_provider.h"
#include "gameplay/stats/mob_stats_scaler_controller.h"
#include "gameplay/stats/stats_holder.h"
#include "model/money/money_batch.h"
#include "support/rules/tables_test.h"

namespace zavudu::testing {
namespace {

/// Always answers one level, which the test sets.
class FixedLevelsProvider final : public LevelsProvider {
 public:
  // Static, so a test can set the level without holding the provider, which the shared container
  // owns. The value outlives a test, hence Level() overwrites it before it makes a context.
  static inline LevelArgs level;
  std::string GetTitle(const LevelArgs&) override { return {}; }
  std::string GetNumberTitle(const LevelArgs&, std::string_view) override { return {}; }
  LevelArgs GetLevelWithOffset(int32_t) override { return level; }
  void DebugSetNextLevel() override {}
  void DebugSetPreviousLevel() override {}
};

class ChapterScalingTest : public TablesTest {
 protected:
  ChapterScalingTest() {
    LoadContent(R"({
      "scale_table": [{"id": 1, "file": "chapters.csv"}, {"id": 2, "file": "grunt.csv"}],
      "zavudu_shared_settings": [{"id": 1, "chapter_stats_scale": 1}],
      "game_stats": [{"id": 8, "tech_title": "hp", "positive": 1}, {"id": 9, "tech_title": "damage"}],
      "money": [{"id": 1, "tech_title": "bucks"}, {"id": 2, "tech_title": "gems"}]})");
    // The first cell is the tech_title of a stat or currency, and the cells after it are the
    // factors of chapters 1, 2, 3 and so on. No stat or currency of this content is titled
    // "nothing", so that row must have no effect.
    WriteTable("chapters.csv", "hp,1,1.5,2\ndamage,1,2\nbucks,1,3\ngems,2,2\nnothing,9\n");
    WriteTable("grunt.csv", "hp,100,120,140\ndamage,10\n");
    permanent_->shared.Add<FixedLevelsProvider>();
    permanent_->shared.AddAlias<FixedLevelsProvider, LevelsProvider>();
  }

  void WriteTable(const std::string& file, const std::string& csv) {
    engine::WriteFileAtomically(
        engine::JoinPath(dataFolder_.Path(), "cache/content/scale_table/file/" + file), csv);
  }

  /// A level context of a level of `type` in chapter `chapter`; one at a time, as in the game.
  Ref<Context> Level(GameStateEnum type, int32_t chapter) {
    FixedLevelsProvider::level = {.type = type, .chapterNumber = chapter};
    return CreateLevelContext("Level" + std::to_string(++levels_));
  }

  StatsHolder GruntAt(int32_t level) {
    StatsHolder stats(permanent_->content);
    const auto table = permanent_->GetSharedObject<ScaleTablesManager>()->TryGetModel(2);
    stats.AddFromScaleTable(*table, level);
    return stats;
  }

  int levels_ = 0;
};

TEST_F(ChapterScalingTest, AScaleTableAddsItsStatsAtTheLevelClampedAtItsEnds) {
  // Levels count from 1: level 3 takes the third health value, 140, level 9 stays at it, and level
  // 0 gets the first, 100. Damage has a single value, so it is 10 at each level tried.
  for (const auto& [level, hp] : {std::pair(1, 100.f), {3, 140.f}, {9, 140.f}, {0, 100.f}}) {
    const StatsHolder stats = GruntAt(level);
    EXPECT_FLOAT_EQ(stats.TryGetStat(8)->InitialValue(), hp) << level;
    EXPECT_FLOAT_EQ(stats.TryGetStat(9)->Value(), 10) << level;
  }
}

TEST_F(ChapterScalingTest, CampaignMobStatsAreScaledByChapterAndOthersAreNot) {
  struct Case {
    GameStateEnum type;
    int32_t chapter;
    float hp;
    float damage;
  };
  // The grunt has 120 health and 10 damage at level 2. Chapter 2 multiplies them by 1.5 and 2,
  // giving 180 and 20. Chapter 7 lies past the end of both rows and keeps their last factors, 2
  // and 2, giving 240 and 20.
  for (const Case& each :
       {Case{GameStateEnum::Campaign, 2, 180, 20}, Case{GameStateEnum::Campaign, 7, 240, 20},
        Case{GameStateEnum::Contract, 2, 120, 10}}) {
    StatsHolder stats = GruntAt(2);
    // Set below the initial 120 so that the two values can be told apart: a contract must leave
    // this 30 alone.
    stats.GetStat(8).SetValue(30);
    const Ref<Context> level = Level(each.type, each.chapter);
    level->GetSharedObject<MobStatsScalerController>()->TryModifyStats(stats);
    level->Dispose();
    EXPECT_FLOAT_EQ(stats.GetStat(8).InitialValue(), each.hp) << each.chapter;
    const float value = each.type == GameStateEnum::Campaign ? each.hp : 30;
    EXPECT_FLOAT_EQ(stats.GetStat(8).Value(), value) << "scaling starts the value over";
    EXPECT_FLOAT_EQ(stats.GetStat(9).Value(), each.damage);
  }
}

TEST_F(ChapterScalingTest, TheRewardIsScaledOnlyInTheCurrenciesItHoldsAndOnlyInTheCampaign) {
  const auto reward = [&](GameStateEnum type) {
    MoneyBatch batch;
    batch.Add(1, 10);
    const Ref<Context> level = Level(type, 2);
    level->GetSharedObject<LevelRewardScalerController>()->TryModifyReward(batch);
    level->Dispose();
    return batch;
  };
  const MoneyBatch campaign = reward(GameStateEnum::Campaign);
  EXPECT_EQ(campaign[1].Value, 30);
  EXPECT_FALSE(campaign.Values.Contains(2)) << "no gems added";
  EXPECT_EQ(reward(GameStateEnum::Test)[1].Value, 10);
}

TEST_F(ChapterScalingTest, WithoutTheSettingsTableNothingIsScaled) {
  // The fixture's chapters.csv is still on disk and would double the health in chapter 3, from 50
  // to 100. What is gone is the settings row that names the table, so the chapter number reads 0
  // and the health stays 50.
  LoadContent(R"({"scale_table": [{"id": 1, "file": "chapters.csv"}],
                  "game_stats": [{"id": 8, "tech_title": "hp"}]})");
  const Ref<Context> level = Level(GameStateEnum::Campaign, 3);
  EXPECT_EQ(level->GetSharedObject<ChaptersScaleHolder>()->ChapterNumber(), 0);
  StatsHolder stats(permanent_->content);
  stats.AddInitialValue(8, 50);
  level->GetSharedObject<MobStatsScalerController>()->TryModifyStats(stats);
  EXPECT_FLOAT_EQ(stats.GetStat(8).Value(), 50);
}

}  // namespace
}  // namespace zavudu::testing
