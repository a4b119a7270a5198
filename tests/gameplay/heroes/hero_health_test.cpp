#include "gameplay/heroes/marlo_level_services.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/mobs/player_mob_holder.h"
#include "gameplay/states/end_states.h"
#include "gameplay/states/level_events.h"
#include "gameplay/states/level_game_state.h"
#include "gameplay/states/register_states.h"
#include "gameplay/stats/stat_model.h"
#include "model/heroes/mobs_shared_utils.h"
#include "model/schema/campaign_models.h"
#include "support/rules/rules_test.h"

namespace zavudu::testing {
namespace {

/// A campaign chapter of two waves and a hero (2) of 50 health.
class HeroHealthTest : public RulesTest {
 protected:
  HeroHealthTest() {
    RegisterStates(Registry());
    RegisterLevelFlow(Registry());
    LoadRules(R"("chapters": [{"id": 1, "heroes": 1}], "level_scene": [{"id": 5}, {"id": 6}],
      "mobs_sets": [{"id": 1}], "mobs_set_mobs": [{"id": 1, "parent_set": 1, "zavudu_mob": 2}],
      "chapter_levels": [{"id": 1, "chapter": 1, "level_scene": 5},
                         {"id": 2, "chapter": 1, "level_scene": 6}],
      "game_stats": [{"id": 8, "tech_title": "hp", "positive": 1}],
      "slots": [{"id": 2, "tech_title": "weapon"}],
      "item": [{"id": 1, "slot": 2}], "item_stats": [{"id": 1, "item": 1, "stat": 8, "value": 50}],
      "zavudu_mobs": [{"id": 2}], "zavudu_mob_items": [{"id": 1, "mob": 2, "item": 1}])");
    LevelGameState::BindProvider(*permanent_, GameStateEnum::Campaign);
    Edit([&] { MobsSharedUtils::AddNewMob(Model(), 2); });
    Step();
  }

  /// A new level, as level loading makes it, with the hero as the player's mob.
  Ref<PlayerMobController> StartWave() {
    level_ = CreateLevelContext("Level" + std::to_string(++waves_));
    level_->GetSharedObject<MarloLevelBridge>();
    const Ref<PlayerMobHolder> holder = level_->GetSharedObject<PlayerMobHolder>();
    holder->SetMob(std::make_unique<PlayerMobController>(level_, MobSpawnData{.mobId = 2}));
    level_->events.Invoke<PlayerLoadedEvent>();
    return holder->Mob;
  }

  /// Ends the level with the hero at `health`, and gives the health that he has stored after it.
  double EndWith(PlayerMobController& hero, float health, bool win) {
    hero.Health()->SetValue(health);
    LevelCompleteUtils::RaiseLevelFinished(*level_, win);
    Step();
    level_->Dispose();
    return Model().GetNode<ZavuduMobSharedModel>(2)->Hp();
  }

  Ref<Context> level_;
  int waves_ = 0;
};

TEST_F(HeroHealthTest, AWaveEndedAtFortyPercentStartsTheNextAtFortyPercent) {
  Ref<PlayerMobController> hero = StartWave();
  EXPECT_FLOAT_EQ(hero->Health()->Value(), 50);
  hero->Health()->SetValue(20);
  EXPECT_TRUE(LevelCompleteUtils::EndLevel(*level_, true));
  Step();
  level_->Dispose();
  EXPECT_NEAR(Model().GetNode<ZavuduMobSharedModel>(2)->Hp(), 0.4, 1e-6);

  hero = StartWave();
  EXPECT_FLOAT_EQ(hero->Health()->InitialValue(), 50);
  EXPECT_FLOAT_EQ(hero->Health()->Value(), 20);
  EXPECT_FLOAT_EQ(hero->Health()->FromInitialProgress(), 0.4f);
}

// A test level, like a contract or the city, plays the hero as the campaign does: wounded as he
// came, and storing what he leaves with, but not a fall there, which would lose the player a wave
// of his line that he never played.
TEST_F(HeroHealthTest, OutsideTheCampaignTheHeroCarriesHisHealthInAndOut) {
  Edit([&] { Model().GetNode<ZavuduMobSharedModel>(2)->SetHp(0.4); });
  LevelGameState::BindProvider(*permanent_, GameStateEnum::Test);
  Ref<PlayerMobController> hero = StartWave();
  EXPECT_FLOAT_EQ(hero->Health()->Value(), 20);
  EXPECT_NEAR(EndWith(*hero, 10, true), 0.2, 1e-6);
  EXPECT_NEAR(EndWith(*StartWave(), 0, false), 0.2, 1e-6) << "fallen outside the campaign";
  LevelGameState::BindProvider(*permanent_, GameStateEnum::Campaign);
  hero = StartWave();
  EXPECT_FLOAT_EQ(hero->Health()->Value(), 10) << "he comes to his waves as he left the last won";
  EXPECT_EQ(EndWith(*hero, 0, false), 0) << "fallen in his waves";
  EXPECT_FLOAT_EQ(StartWave()->Health()->Value(), 0) << "he lies fallen in his waves";
}

// A hero who fell fights whole outside his waves, and whatever he ends with there, his fall stays
// stored until he is restored.
TEST_F(HeroHealthTest, AFallenHeroFightsWholeOutsideHisWavesAndStaysFallen) {
  Edit([&] { Model().GetNode<ZavuduMobSharedModel>(2)->SetHp(0); });
  LevelGameState::BindProvider(*permanent_, GameStateEnum::Test);
  Ref<PlayerMobController> hero = StartWave();
  EXPECT_FLOAT_EQ(hero->Health()->Value(), 50);
  EXPECT_EQ(EndWith(*hero, 30, true), 0);
}

}  // namespace
}  // namespace zavudu::testing
