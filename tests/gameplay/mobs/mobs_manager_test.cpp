/*
 * Checks how enemies are released in waves, after a delay and under a limit on how many may be
 * present. The fixture builds the mobs, keeps a reference to each and passes ownership to the
 * manager. The tests then drive it by detection, kills and stepped time. What they mostly read is
 * each mob's spawn moment, which is set while the mob waits and empty again once it has spawned.
 */
#include "gameplay/mobs/mobs_manager.h"

#include "gameplay/damage/damage_args.h"
#include "gameplay/mobs/mob_fixture.h"
#include "gameplay/mobs/player_detected_by_enemies.h"

namespace zavudu::testing {
namespace {

class MobsManagerTest : public MobTest {
 protected:
  /// Hands the mobs over as the scene's mob task does: those that appear at once ask the limit.
  void TakeOver(std::vector<std::unique_ptr<MobController>> mobs) {
    for (auto& mob : mobs) {
      // The references are taken before the vector is moved into the manager, and keep the order
      // of adding, so mobs_[i] is the i-th mob added.
      mobs_.push_back(mob.get());
      if (mob->SpawnConfig.SpawnAtStart() && !manager_->AllowAddOneMob(*mob))
        manager_->DeferRefused(*mob);
    }
    manager_->MobsLoadedHandler(std::move(mobs));
  }
  void Add(std::vector<std::unique_ptr<MobController>>& mobs, int32_t mobId, int32_t wave,
           float delay = 0) {
    mobs.push_back(MakeEnemy(mobId, MobSide::Enemy, wave, delay));
  }
  void Detect() {
    level_->events.Invoke<PlayerDetectedByEnemies>();
    Step();
  }
  // False covers two states, not yet scheduled and already spawned, so the tests compare the list
  // before and after a step to tell them apart.
  std::vector<bool> Scheduled() const {
    std::vector<bool> result;
    for (const auto& mob : mobs_) result.push_back(mob->spawnMoment.has_value());
    return result;
  }

  Ref<MobsManager> manager_ = level_->GetSharedObject<MobsManager>();
  std::vector<Ref<MobController>> mobs_;
};

TEST_F(MobsManagerTest, AskingPastTheLastWaveGoesBackToWaveZero) {
  std::vector<std::unique_ptr<MobController>> mobs;
  Add(mobs, 1, 0);
  Add(mobs, 1, 1);
  Add(mobs, 1, 2);
  TakeOver(std::move(mobs));
  EXPECT_EQ(manager_->MaxWaves(), 3);
  DamageArgs kill{.damage = 100};
  mobs_[0]->TryApplyDamage(kill);
  EXPECT_TRUE(manager_->HasMoreWaves());
  // Three waves are numbered 0 to 2, so 3 is past the end. The only mob of wave 0 is dead by now,
  // which is why going back there schedules nothing.
  manager_->TrySpawnMobs(3, false);
  EXPECT_EQ(manager_->CurrentWave(), 0);
  EXPECT_EQ(Scheduled(), (std::vector<bool>{false, false, false}));
  EXPECT_TRUE(manager_->HasMoreWaves());
  manager_->SpawnNextWave();
  EXPECT_EQ(manager_->CurrentWave(), 1);
  EXPECT_EQ(Scheduled(), (std::vector<bool>{false, true, false}));
  EXPECT_FALSE(manager_->HasMoreWaves());
}

TEST_F(MobsManagerTest, AMobRefusedByTheLimitWaitsForAFreePlace) {
  manager_->maxEnemyPerScene = 3;
  std::vector<std::unique_ptr<MobController>> mobs;
  for (int i = 0; i < 4; ++i) Add(mobs, 1, 0);
  Add(mobs, 4, 0);  // optional: neither waits nor counts
  TakeOver(std::move(mobs));
  EXPECT_EQ(manager_->LoadedMobs(), 3);
  Detect();
  // The first three mobs fill the limit of 3 and the fourth is deferred. Detection schedules it,
  // but it keeps its moment through the next five steps because no place is free.
  EXPECT_EQ(Scheduled(), (std::vector<bool>{false, false, false, true, false}));
  Step(5);
  EXPECT_TRUE(mobs_[3]->spawnMoment);
  DamageArgs kill{.damage = 100};
  mobs_[0]->TryApplyDamage(kill);
  manager_->MobKilled(*mobs_[0]);
  // Only the first of these two reports lowers the count, from 3 to 2. The optional mob never took
  // a place, so its death gives none back.
  manager_->MobKilled(*mobs_[4]);
  EXPECT_EQ(manager_->LoadedMobs(), 2);
  Step();
  EXPECT_FALSE(mobs_[3]->spawnMoment);
  EXPECT_EQ(manager_->LoadedMobs(), 3);
}

TEST_F(MobsManagerTest, DelayedMobsCountFromDetectionAndALaterWaveBlocksTheQueue) {
  std::vector<std::unique_ptr<MobController>> mobs;
  Add(mobs, 1, 0, 0.5f);
  Add(mobs, 1, 1, 0);
  Add(mobs, 1, 1, 0.2f);
  TakeOver(std::move(mobs));
  // A whole second passes before detection without using up the 0.5 second delay. After detection
  // the mob still waits at about 0.4 seconds and is out by 0.6.
  StepSeconds(1);
  EXPECT_EQ(Scheduled(), (std::vector<bool>{false, false, false}));
  Detect();
  EXPECT_EQ(Scheduled(), (std::vector<bool>{true, false, false}));
  StepSeconds(0.4);
  EXPECT_TRUE(mobs_[0]->spawnMoment);
  StepSeconds(0.2);
  EXPECT_FALSE(mobs_[0]->spawnMoment);
  manager_->SpawnNextWave();
  EXPECT_EQ(Scheduled(), (std::vector<bool>{false, true, true}));
  Step();
  EXPECT_EQ(Scheduled(), (std::vector<bool>{false, false, true}));
  StepSeconds(0.3);
  EXPECT_EQ(Scheduled(), (std::vector<bool>{false, false, false}));
}

TEST_F(MobsManagerTest, WithoutALimitNothingIsCountedOrStalled) {
  // A limit of -1 switches counting off: the count stays at 0 even after a kill and does not drop
  // below it.
  manager_->maxEnemyPerScene = -1;
  std::vector<std::unique_ptr<MobController>> mobs;
  Add(mobs, 1, 0);
  Add(mobs, 1, 0, 0.1f);
  TakeOver(std::move(mobs));
  DamageArgs kill{.damage = 100};
  mobs_[0]->TryApplyDamage(kill);
  manager_->MobKilled(*mobs_[0]);
  EXPECT_EQ(manager_->LoadedMobs(), 0);
  Detect();
  StepSeconds(0.2);
  EXPECT_FALSE(mobs_[1]->spawnMoment);
}

TEST_F(MobsManagerTest, ReArmingRevivesTheMobsOfThatWaveAndLaterOnes) {
  std::vector<std::unique_ptr<MobController>> mobs;
  Add(mobs, 1, 0);
  Add(mobs, 1, 1);
  Add(mobs, 1, 2, 0.1f);
  TakeOver(std::move(mobs));
  DamageArgs kill{.damage = 100};
  for (const auto& mob : mobs_) mob->TryApplyDamage(kill);
  // All three mobs are dead here. Re-arming from wave 1 revives those of waves 1 and 2 and clears
  // their objectives, while the mob of wave 0 stays dead.
  manager_->ResetQueue(1);
  EXPECT_TRUE(mobs_[0]->IsDead());
  EXPECT_FALSE(mobs_[1]->IsDead());
  EXPECT_FALSE(mobs_[2]->IsDead());
  EXPECT_FALSE(mobs_[2]->ObjectiveDone());
  manager_->TrySpawnMobs(1, false);
  Step();
  EXPECT_EQ(Scheduled(), (std::vector<bool>{false, false, false})) << "wave 1 spawned";
  manager_->SpawnNextWave();
  EXPECT_EQ(Scheduled(), (std::vector<bool>{false, false, true}));
  StepSeconds(0.2);
  EXPECT_EQ(Scheduled(), (std::vector<bool>{false, false, false}));
}

TEST_F(MobsManagerTest, HeroesAreDroppedAndMobsAreFoundByInstanceOrRecord) {
  std::vector<std::unique_ptr<MobController>> mobs;
  Add(mobs, 2, 0);
  Add(mobs, 1, 0);
  TakeOver(std::move(mobs));
  // The mob of row 2 is dropped when the manager takes over, so only the one of row 1 is left.
  ASSERT_EQ(manager_->EnemyMobs().size(), 1u);
  EXPECT_EQ(manager_->EnemyMobs()[0]->Entry.Id(), 1);
  EXPECT_EQ(manager_->TryGetMobByInstance(nullptr), nullptr);
  EXPECT_EQ(manager_->TryGetMobByConfig(nullptr), nullptr);
}

}  // namespace
}  // namespace zavudu::testing
