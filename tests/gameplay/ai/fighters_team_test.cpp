/*
 * Checks the safe time that a team gets after a hit, and that a mob without a fighter is not
 * protected by it.
 */
#include "gameplay/ai/fighters_team.h"

#include "core/context/context.h"
#include "gameplay/ai/fighter.h"
#include "gameplay/mobs/mob_controller.h"
#include "support/core/core_test.h"

namespace zavudu {
namespace {

class FightersTeamTest : public testing::CoreTest {
 protected:
  Ref<Context> level_ = CreateLevelContext();
  Ref<FightersTeam> team_ = level_->GetSharedObject<FightersTeam>();
};

TEST_F(FightersTeamTest, OneHitLandsPerSafeTime) {
  team_->safeDuration = 3;
  // The accepted hit starts the 3 seconds. The refused one at 2.9 must not restart them, or the
  // hit at 3.1 would fail too.
  EXPECT_TRUE(team_->CanBeDamaged(nullptr));
  StepSeconds(2.9);
  EXPECT_FALSE(team_->CanBeDamaged(nullptr));
  StepSeconds(0.2);
  EXPECT_TRUE(team_->CanBeDamaged(nullptr));
}

TEST_F(FightersTeamTest, AStoppedTimerKeepsTheTeamSafe) {
  team_->ResetSafeTimer();
  // With the timer off the safe time does not run down, so five seconds change nothing.
  team_->safeTimerEnabled = false;
  StepSeconds(5);
  EXPECT_FALSE(team_->CanBeDamaged(nullptr));
}

TEST_F(FightersTeamTest, AMobWithoutAFighterCanAlwaysBeHurt) {
  MobController critter(level_, MobSpawnData{});
  EXPECT_TRUE(CanBeDamagedBy(critter, nullptr));
}

}  // namespace
}  // namespace zavudu
