/*
 * Checks how a chapter's hero set becomes a priced roster and a JSON summary. The fixture loads
 * two heroes, one campaign chapter that points at set 7, and the campaign state. Each test then
 * adds the heroes it wants owned through Edit before it reads anything back from the provider.
 */
#include "gameplay/heroes/heroes_data_provider.h"

#include "gameplay/states/level_game_state.h"
#include "gameplay/states/register_states.h"
#include "model/schema/campaign_models.h"
#include "support/rules/rules_test.h"
#include "tables/battle/mob_tables.h"

namespace zavudu::testing {
namespace {

class HeroesDataProviderTest : public RulesTest {
 protected:
  HeroesDataProviderTest() {
    RegisterStates(Registry());
    LoadRules(R"(
      "zavudu_mobs": [{"id": 1, "admin_title": "Ann"}, {"id": 4, "admin_title": "Bo"}],
      "zavudu_mob_ranks": [{"id": 1}],
      "zavudu_mob_levels": [{"id": 1, "mob": 1, "level": 1, "price": 50, "money": 2, "rank": 1},
                            {"id": 2, "mob": 1, "level": 2, "price": 100, "money": 2}],
      "mobs_sets": [{"id": 7}],
      "mobs_set_mobs": [{"id": 1, "parent_set": 7, "zavudu_mob": 4},
                        {"id": 2, "parent_set": 7, "zavudu_mob": 1}],
      "chapters": [{"id": 1, "heroes": 7}], "level_scene": [{"id": 5}],
      "chapter_levels": [{"id": 1, "chapter": 1, "level_scene": 5}])");
    LevelGameState::BindProvider(*permanent_, GameStateEnum::Campaign);
    heroes_ = permanent_->GetSharedObject<HeroesDataProvider>();
  }

  Ref<HeroesDataProvider> heroes_;
};

// The set names mob 4 in its first row and mob 1 in its second, so a roster sorted by hero id
// would put Ann first and fail here.
TEST_F(HeroesDataProviderTest, TheChapterRosterPricesTheNextLevel) {
  Edit([&] { MobsSharedUtils::AddNewMob(Model(), 1); });
  const std::vector<HeroData> roster = heroes_->GetCurrentChapterHeroes();
  ASSERT_EQ(roster.size(), 2u);
  EXPECT_EQ(roster[0].entry.Id(), 4) << "in the set's order";
  EXPECT_FALSE(roster[0].Bought());
  const HeroData& ann = roster[1];
  EXPECT_TRUE(ann.Bought());
  EXPECT_EQ(ann.Level(), 1);
  ASSERT_EQ(ann.upgradePrice.Count(), 1);
  EXPECT_EQ(ann.upgradePrice.LastValue.Value, 100) << "what the next level costs, not this one";
}

TEST_F(HeroesDataProviderTest, HeroesTextListsOwnedHeroesAndIsEmptyWithoutAChapter) {
  Edit([&] {
    auto ann = MobsSharedUtils::AddNewMob(Model(), 1);
    ann->SetLevel(2);
    ann->SetHp(0.456);
  });
  // Bo is in set 7 too but was never added to the model, so the text leaves him out. Ann's health
  // of 0.456 comes out as 45 because it is cut to whole percents; rounding would give 46.
  const Content& content = Store();
  EXPECT_EQ(HeroesDataProvider::HeroesJson(*permanent_, content.Get<MobsSetsEntry>(7).Get()),
            R"({"heroes":[{"Name":"Ann","Level":2,"Health":45}]})");
  EXPECT_EQ(HeroesDataProvider::HeroesJson(*permanent_, nullptr), R"({"heroes":[]})");
}

}  // namespace
}  // namespace zavudu::testing
