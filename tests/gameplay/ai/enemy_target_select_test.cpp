/*
 * Checks how mobs are grouped into teams and which enemy they are given. The fixture builds a
 * living player and collects mobs without loading any content; Start hands them to the mobs
 * manager and returns the object that does the selecting. The tests then compare the enemy
 * assigned at the start with what PickEnemy answers when asked again.
 */
#include "gameplay/ai/enemy_target_select.h"

#include "core/context/context.h"
#include "gameplay/ai/fighter.h"
#include "gameplay/ai/fighters_team.h"
#include "gameplay/ai/player_fighter.h"
#include "gameplay/mobs/enemy_mob_controller.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/mobs/player_mob_holder.h"
#include "gameplay/stats/stat_model.h"
#include "gameplay/stats/stats_holder.h"
#include "support/rules/tables_test.h"
#include "tables/ids/stat_ids.h"

namespace zavudu {
namespace {

class EnemyTargetSelectTest : public testing::TablesTest {
 protected:
  EnemyTargetSelectTest() {
    player_ = std::make_unique<PlayerMobController>(level_, MobSpawnData{});
    // The player gets its health and an initialised fighter before the holder makes it known to
    // the level.
    Alive(*player_);
    player_->fighter = std::make_unique<PlayerFighter>(*player_);
    player_->fighter->Init(level_);
    level_->GetSharedObject<PlayerMobHolder>()->Mob = player_.get();
  }

  static void Alive(MobController& mob) {
    // These mobs are never loaded, so their stats are made by hand. Health of 10 makes them count
    // as living.
    mob.StatsHolder = std::make_shared<StatsHolder>();
    mob.StatsHolder->GetStat(GameStats::Hp).SetInitialValue(10);
  }

  MobController& AddMob(MobSide side) {
    MobSpawnData spawn;
    spawn.side = side;
    auto mob = std::make_unique<EnemyMobController>(level_, spawn);
    Alive(*mob);
    // The side is set in the spawn data and again in the mob's own configuration.
    mob->SpawnConfig.side = side;
    MobController& added = *mob;
    pending_.push_back(std::move(mob));
    return added;
  }

  Ref<EnemyTargetSelectArtificialGeneralIntelligence> Start() {
    // The mobs go in before the selector is first asked for, so it finds them when it starts. The
    // pending list is moved from, so mobs belong before this call.
    level_->GetSharedObject<MobsManager>()->MobsLoadedHandler(std::move(pending_));
    return level_->GetSharedObject<EnemyTargetSelectArtificialGeneralIntelligence>();
  }

  // Declared first so that the player and any pending mobs are destroyed before the level.
  Ref<Context> level_ = CreateLevelContext();
  std::unique_ptr<PlayerMobController> player_;
  std::vector<std::unique_ptr<MobController>> pending_;
};

TEST_F(EnemyTargetSelectTest, EnemiesAloneFormOneTeamAndStillFaceThePlayer) {
  MobController& enemy = AddMob(MobSide::Enemy);
  MobController& neutral = AddMob(MobSide::Neutral);
  const auto select = Start();
  EXPECT_EQ(select->Teams().size(), 1u);
  EXPECT_FALSE(enemy.fighter->Enemy) << "one team assigns no enemies";
  // The neutral mob shares the one team, yet it does get the player as its enemy.
  EXPECT_EQ(&neutral.fighter->Enemy->Mob(), player_.get());
  // Without Player-side mobs an enemy takes the player's own team, even while it hides.
  EXPECT_EQ(select->PickEnemy(enemy), player_.get());
}

TEST_F(EnemyTargetSelectTest, TwoSidesPickAcrossAndTheDeadGetNone) {
  MobController& enemy = AddMob(MobSide::Enemy);
  MobController& ally = AddMob(MobSide::Player);
  const auto select = Start();
  EXPECT_EQ(select->Teams().size(), 2u);
  EXPECT_EQ(&ally.fighter->Enemy->Mob(), &enemy);
  // Makes sure the mob had an enemy while alive, so the null below can be put down to its death.
  ASSERT_TRUE(enemy.fighter->Enemy);
  enemy.StatsHolder->GetStat(GameStats::Hp).SetValue(0);
  EXPECT_EQ(select->PickEnemy(enemy), nullptr);
}

}  // namespace
}  // namespace zavudu
