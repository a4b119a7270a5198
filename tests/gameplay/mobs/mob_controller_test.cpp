/*
 * Checks the rules that mob controllers keep for damage, death, items, side and patrol points, on
 * the small content of MobTest. Each test makes its own mobs, reads their state directly and
 * disposes them before it ends.
 */
#include "gameplay/damage/damage_args.h"
#include "gameplay/mobs/mob_fixture.h"

namespace zavudu::testing {
namespace {

using MobControllerTest = MobTest;

TEST_F(MobControllerTest, HealthRoundsHalvesToEven) {
  struct Case {
    float damage;
    float left;
  };
  // From 10 health, 2.5 leaves 7.5 and 1.5 leaves 8.5, and both round to the even 8; 3.5 leaves
  // 6.5, which gives 6. A hit of 0.4 leaves 9.6 and so rounds back to 10, yet it still counts as
  // applied.
  for (const Case& each : {Case{2.5f, 8}, Case{1.5f, 8}, Case{0.4f, 10}, Case{3.5f, 6}}) {
    auto mob = MakeEnemy(1);
    DamageArgs args{.damage = each.damage};
    EXPECT_TRUE(mob->TryApplyDamage(args));
    EXPECT_EQ(Hp(*mob), each.left) << each.damage;
    mob->Dispose();
  }
}

TEST_F(MobControllerTest, TheKillingHitRaisesTheObjectiveOnce) {
  auto mob = MakeEnemy(1);
  int done = 0;
  mob->SetObjectiveDoneChanged({this, [&] { ++done; }});
  DamageArgs args{.damage = 10};
  EXPECT_TRUE(mob->TryApplyDamage(args));
  EXPECT_TRUE(mob->IsDead());
  EXPECT_TRUE(mob->ObjectiveDone());
  EXPECT_FALSE(mob->TryApplyDamage(args));
  EXPECT_EQ(done, 1);
  mob->Dispose();
}

// All three items have slot 0, so keying them by slot alone would make them collide. Only item 2
// carries health, hence the total of 1.
TEST_F(MobControllerTest, SlotlessItemsCoexistUnderFallingKeys) {
  auto mob = MakeEnemy(6);
  std::vector<int32_t> keys;
  for (const auto& [key, item] : mob->Items) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<int32_t>{0, -1, -2}));
  EXPECT_EQ(Hp(*mob), 1);
  mob->Dispose();
}

TEST_F(MobControllerTest, UnknownRowsGiveNoMobAndNoView) {
  auto mob = MakeEnemy(99);
  EXPECT_FALSE(mob->MobData.entry);
  EXPECT_FALSE(mob->Load());
  EXPECT_FALSE(mob->ViewController);
  mob->Dispose();
}

TEST_F(MobControllerTest, ThePlayerIsABossOfThePlayerSide) {
  // The enemy side asked for here is overridden. The hero's type has no level_boss either, so the
  // player is a boss whatever his type says, unlike an enemy.
  PlayerMobController player(level_, MobSpawnData{.side = MobSide::Enemy});
  EXPECT_EQ(player.Entry.Id(), 2);
  EXPECT_TRUE(player.Boss());
  EXPECT_TRUE(player.IsHero());
  EXPECT_EQ(player.Side(), MobSide::Player);
  EXPECT_TRUE(player.MobData.ignorePlayerInvulnerability);
  player.Dispose();
}

TEST_F(MobControllerTest, EnemyBossFlagFollowsItsType) {
  auto boss = MakeEnemy(3);
  auto common = MakeEnemy(1);
  EXPECT_TRUE(boss->Boss());
  EXPECT_FALSE(common->Boss());
  boss->Dispose();
  common->Dispose();
}

TEST_F(MobControllerTest, PatrolPointsMarkTeleports) {
  auto mob = MakeEnemy(1);
  auto& walk = engine::SceneObject::Create("walk");
  walk.SetPosition({1, 0, 0});
  auto& jump = engine::SceneObject::Create("teleport_2");
  jump.SetPosition({5, 0, 0});
  // Two objects give three points: one with an infinite x stands before the position of
  // teleport_2. Code that walks the list must test for that marker before it treats a point as a
  // place.
  const auto points = mob->ToVector({&walk, &jump});
  ASSERT_TRUE(points);
  ASSERT_EQ(points->size(), 3u);
  EXPECT_EQ((*points)[0], engine::Vec3(1, 0, 0));
  EXPECT_TRUE(std::isinf((*points)[1].x));
  EXPECT_EQ((*points)[2], engine::Vec3(5, 0, 0));
  EXPECT_FALSE(mob->ToVector({}));
  mob->Dispose();
}

}  // namespace
}  // namespace zavudu::testing
