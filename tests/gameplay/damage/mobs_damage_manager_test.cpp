/*
 * Sends hits through the level's damage request event and checks what they do to health, shields
 * and the events that follow. Hit fills the event's static arguments and raises it; the manager,
 * which the fixture creates beforehand so that it is listening, handles the request before the
 * call returns, so the tests check the outcome without stepping a frame. The fixture copies what
 * the damage and player health events carry into lists, since their static fields hold just the
 * latest values.
 */
#include "gameplay/damage/mobs_damage_manager.h"

#include "gameplay/damage/damage_events.h"
#include "gameplay/damage/mob_covers_manager.h"
#include "gameplay/mobs/mob_fixture.h"

namespace zavudu::testing {
namespace {

class MobsDamageManagerTest : public MobTest {
 protected:
  MobsDamageManagerTest() {
    level_->events.Subscribe<MobWasDamagedEvent>(
        this, [this] { damaged_.push_back(MobWasDamagedEvent::args); });
    level_->events.Subscribe<PlayerHealthEvent>(
        this, [this] { playerChanges_.push_back(PlayerHealthEvent::change); });
  }
  ~MobsDamageManagerTest() override {
    shooter_->Dispose();
    ZavuduDeveloperSettings::megaDamage = false;
  }

  void Hit(MobController& target, bool headShot = false, MobController* source = nullptr,
           bool miss = false) {
    // Without a source the hit comes from the fixture's shooter on the player's side, whose plain
    // hit takes 10 health.
    if (!source) source = shooter_.get();
    RequestMobDamageEvent::args = {.targetMob = &target,
                                   .sourceMob = source,
                                   .sourceStats = source->StatsHolder,
                                   .headShot = headShot,
                                   .heroMiss = miss};
    level_->events.Invoke<RequestMobDamageEvent>();
  }

  Ref<MobsDamageManager> manager_ = level_->GetSharedObject<MobsDamageManager>();
  std::unique_ptr<EnemyMobController> shooter_ = MakeEnemy(1, MobSide::Player);
  std::vector<DamageArgs> damaged_;
  std::vector<float> playerChanges_;
};

TEST_F(MobsDamageManagerTest, AHeadShotMultipliesTheShootersDamage) {
  auto target = MakeEnemy(1);
  // Raised above the 25 of a head shot, two and a half times the plain 10, so the target survives
  // with 5 and the kill flag stays false.
  target->Health()->SetInitialValue(30);
  Hit(*target, true);
  EXPECT_EQ(Hp(*target), 5);
  ASSERT_EQ(damaged_.size(), 1u);
  EXPECT_EQ(damaged_[0].damage, 25);
  EXPECT_FALSE(damaged_[0].instantKill);
  target->Dispose();
}

TEST_F(MobsDamageManagerTest, ShieldsEachAbsorbOneWholeHit) {
  // This enemy has two shields and 10 health. The head shot uses up one shield like a plain hit,
  // without any carry-over to health; the third hit takes all 10.
  auto target = MakeEnemy(5);
  Hit(*target, true);
  Hit(*target);
  EXPECT_EQ(Hp(*target), 10);
  EXPECT_TRUE(damaged_.empty());
  Hit(*target);
  EXPECT_TRUE(target->IsDead());
  ASSERT_EQ(damaged_.size(), 1u);
  EXPECT_TRUE(damaged_[0].instantKill);
  target->Dispose();
}

TEST_F(MobsDamageManagerTest, MegaDamageStripsEveryShieldAtOnce) {
  ZavuduDeveloperSettings::megaDamage = true;
  auto target = MakeEnemy(5);
  // The hit that strips the shields does no damage to health as well; it takes the next one to
  // kill.
  Hit(*target);
  EXPECT_EQ(target->GetStat(ZavuduGameMainGameStats::Shields)->Value(), 0);
  EXPECT_EQ(Hp(*target), 10);
  Hit(*target);
  EXPECT_TRUE(target->IsDead());
  target->Dispose();
}

TEST_F(MobsDamageManagerTest, MissesFriendsAndTheDecidedLevelChangeNothing) {
  auto enemy = MakeEnemy(1);
  auto friendly = MakeEnemy(1, MobSide::Player);
  Hit(*enemy, false, nullptr, true);
  Hit(*friendly);
  manager_->levelFinished = true;
  Hit(*enemy);
  EXPECT_EQ(Hp(*enemy), 10);
  EXPECT_EQ(Hp(*friendly), 10);
  EXPECT_TRUE(damaged_.empty());
  // The same hit lands once the flag is cleared, which shows that the flag, and not the setup,
  // held back the one before.
  manager_->levelFinished = false;
  Hit(*enemy);
  EXPECT_EQ(damaged_.size(), 1u);
  enemy->Dispose();
  friendly->Dispose();
}

TEST_F(MobsDamageManagerTest, NeutralsHurtEachOther) {
  auto a = MakeEnemy(1, MobSide::Neutral);
  auto b = MakeEnemy(1, MobSide::Neutral);
  a->Health()->SetInitialValue(30);
  // Both are on the same side, which protects the player's friends but not neutrals from each
  // other.
  Hit(*a, false, b.get());
  EXPECT_EQ(Hp(*a), 20);
  a->Dispose();
  b->Dispose();
}

TEST_F(MobsDamageManagerTest, HitsOnThePlayerReportHisHealth) {
  PlayerMobController player(level_, {});
  player.Health()->SetInitialValue(100);
  auto enemy = MakeEnemy(1);
  Hit(player, false, enemy.get());
  EXPECT_EQ(Hp(player), 90);
  EXPECT_EQ(damaged_.size(), 1u);
  // The change is signed, so a loss of 10 is reported as -10, next to the general damage event.
  EXPECT_EQ(playerChanges_, std::vector<float>{-10});
  EXPECT_EQ(PlayerHealthEvent::health, player.Health());
  player.Dispose();
  enemy->Dispose();
}

TEST(MobCoversManagerTest, TheNearestCoverWinsAndTiesGoToTheFirst) {
  MobCoversManager covers;
  EXPECT_FALSE(covers.GetCoverFor({0, 0, 0}));
  covers.AddCover({2, 0, 0});
  covers.AddCover({-2, 0, 0});
  covers.AddCover({0, 0, 5});
  // The first two covers are both 2 away from the origin, so the one added first wins. From x -1
  // the distances are 3 and 1, and the second wins.
  EXPECT_EQ(covers.GetCoverFor({0, 0, 0}), engine::Vec3(2, 0, 0));
  EXPECT_EQ(covers.GetCoverFor({-1, 0, 0}), engine::Vec3(-2, 0, 0));
  EXPECT_EQ(covers.GetCoverFor({0, 0, 4}), engine::Vec3(0, 0, 5));
}

}  // namespace
}  // namespace zavudu::testing
