/*
 * Follows enemy fire from the animation event or direct call that starts a shot to the health its
 * target loses. The fixture writes small model, behaviour and effect bundles, loads table rows
 * that refer to them and lets the effects load. A test then places its mobs, hands them over with
 * Spawned, sets an enemy where one is needed, and steps frames until projectiles arrive. Health
 * starts at 10 and a hit takes 3, so 7 means exactly one hit. The last two tests skip the flight
 * and call the developer shot and the panic handler directly.
 */
#include "gameplay/ai/enemy_shooting_controller.h"

#include "animation/effects/fx_manager.h"
#include "animation/views/mob_view_controller.h"
#include "core/tasks/fork_helper.h"
#include "engine/files/archive/zip_archive.h"
#include "engine/scene/scene_object.h"
#include "gameplay/ai/ai_controller.h"
#include "gameplay/ai/fighter.h"
#include "gameplay/ai/fighters_team.h"
#include "gameplay/damage/mobs_damage_manager.h"
#include "gameplay/mobs/enemy_mob_controller.h"
#include "gameplay/mobs/mob_hierarchy.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/mobs/player_mob_holder.h"
#include "gameplay/shooting/physics_controller.h"
#include "gameplay/stats/stat_model.h"
#include "gameplay/stats/stats_holder.h"
#include "support/rules/tables_test.h"
#include "tables/ids/stat_ids.h"

namespace zavudu {
namespace {

/// A rifleman (mob 1, a tracer with a trail) and a pistoleer (mob 2, a bullet without one), each
/// with Damage 3 and projectiles at 20 m/s, and a target 10 m ahead of them.
class EnemyFireTest : public testing::TablesTest {
 protected:
  EnemyFireTest() {
    // The bundles are written before the rows that name them are loaded, and before the effect
    // manager starts its load.
    dataFolder_.Write("cache/content/item_model/bundle/soldier.zbundle",
                      engine::WriteZip({{"soldier.object.json", R"({"name": "Soldier", "children": [
        {"name": "Body", "components": {"BoxCollider": {"size": [0.6, 1.2, 0.4]}}}]})"}}));
    dataFolder_.Write("cache/content/mob_behavior/bundle/guard.zbundle",
                      engine::WriteZip({{"guard.tree.json",
                                         R"({"variables": {"panic": "bool"}, "type": "Idle"})"}}));
    dataFolder_.Write(
        "cache/content/effects/bundle/tracer.zbundle",
        engine::WriteZip(
            {{"tracer.object.json",
              R"({"name": "Tracer", "components": {"TrailRenderer": {"time": 0.2}}})"}}));
    // Both mobs wear item 10, so their health, damage and projectile speed are equal. They differ
    // in their effect row: effect 1 names the tracer bundle and effect 2 has none.
    LoadContent(R"({
      "game_stats": [{"id": 8, "tech_title": "hp", "positive": 1}],
      "slots": [{"id": 1, "tech_title": "rig", "rig": 1, "title": ""}],
      "item_model": [{"id": 1, "bundle": "soldier.zbundle"}],
      "item": [{"id": 10, "slot": 1, "model_id": 1}],
      "item_stats": [{"id": 1, "item": 10, "stat": 8, "value": 10},
                     {"id": 2, "item": 10, "stat": 9, "value": 3},
                     {"id": 3, "item": 10, "stat": 17, "value": 20}],
      "mob_behavior": [{"id": 1, "bundle": "guard.zbundle"}],
      "moments": [{"id": 1, "tech_title": "projectile"}, {"id": 2, "tech_title": "hit"}],
      "effects": [{"id": 1, "moment": 1, "scale": 1, "bundle": "tracer.zbundle"},
                  {"id": 2, "moment": 1, "scale": 1}],
      "zavudu_mobs": [{"id": 1, "behavior": 1}, {"id": 2, "behavior": 1}],
      "zavudu_mob_items": [{"id": 1, "mob": 1, "item": 10}, {"id": 2, "mob": 2, "item": 10}],
      "zavudu_mob_effects": [{"id": 1, "mob": 1, "effect": 1}, {"id": 2, "mob": 2, "effect": 2}]
    })");
    ForkHelper fork(permanent_);
    permanent_->GetSharedObject<FXManager>()->Load(fork);
    // Effects load over several frames, so the fixture steps until no task is left; a shot fired
    // earlier could find its effect not loaded.
    EXPECT_TRUE(StepUntil([&] { return fork.Tasks().empty(); }));
    // The result is dropped: the call is there so that the damage manager exists in the level
    // before a shot lands.
    level_->GetSharedObject<MobsDamageManager>();
    shooting_ = level_->GetSharedObject<EnemyShootingController>();
  }

  /// A loaded mob standing at `z`.
  EnemyMobController& Place(int32_t mobId, float z, MobSide side) {
    // Loading takes frames, and the instance is used only once the mob reports itself loaded. The
    // returned reference stays valid when the list grows or is moved from, because the list holds
    // pointers and the mob itself does not move.
    auto mob = std::make_unique<EnemyMobController>(
        level_, MobSpawnData{.mobId = mobId, .spawnDelay = -1, .side = side});
    mob->Load();
    EXPECT_TRUE(StepUntil([&] { return mob->IsMobLoaded; }));
    mob->Instance()->SetLocalScale(engine::Vec3(1));
    mob->Instance()->SetPosition({0, 0, z});
    EnemyMobController& placed = *mob;
    mobs_.push_back(std::move(mob));
    return placed;
  }

  // Gives the placed mobs to the manager and leaves the list moved from, so it belongs after the
  // last Place of a test.
  void Spawned() { level_->GetSharedObject<MobsManager>()->MobsLoadedHandler(std::move(mobs_)); }

  static float Hp(const MobController& mob) { return mob.Health()->Value(); }

  // Members are destroyed in reverse order, so mobs that were not handed over go before the level
  // they were built with.
  Ref<Context> level_ = CreateLevelContext();
  Ref<EnemyShootingController> shooting_;
  std::vector<std::unique_ptr<MobController>> mobs_;
};

TEST_F(EnemyFireTest, TheAttackEventsFireAndTheShotLandsOnArrival) {
  EnemyMobController& rifleman = Place(1, 0, MobSide::Enemy);
  EnemyMobController& target = Place(2, 10, MobSide::Player);
  rifleman.fighter->Enemy = target.fighter.get();
  Spawned();
  auto& events = rifleman.ViewController->View()->animatorController->OnAnimationEvent;
  // Another event name must not fire; "contact" is the one that does.
  events.Invoke("footstep");
  EXPECT_EQ(shooting_->FlyingProjectiles(), 0u);
  events.Invoke("contact");
  ASSERT_EQ(shooting_->FlyingProjectiles(), 1u);

  // 10 m at 20 m/s: still in the air for the first few frames.
  Step(5);
  // The flight takes 10 / 20 = 0.5 seconds, so after five frames the damage must not have been
  // applied yet.
  EXPECT_EQ(Hp(target), 10);
  EXPECT_TRUE(StepUntil([&] { return Hp(target) < 10; }));
  EXPECT_EQ(Hp(target), 7);
  // The trail fades before the tracer goes back to its pool; the shot lands once.
  EXPECT_EQ(shooting_->FlyingProjectiles(), 1u);
  EXPECT_TRUE(StepUntil([&] { return shooting_->FlyingProjectiles() == 0; }));
  // Checked again after the projectile is gone, because a second hit during the fade would leave
  // 4.
  EXPECT_EQ(Hp(target), 7);
}

TEST_F(EnemyFireTest, ABulletWithoutATrailEndsOnArrival) {
  EnemyMobController& pistoleer = Place(2, 0, MobSide::Enemy);
  EnemyMobController& target = Place(1, 10, MobSide::Player);
  pistoleer.fighter->Enemy = target.fighter.get();
  Spawned();
  shooting_->Shoot(pistoleer, false);
  ASSERT_EQ(shooting_->FlyingProjectiles(), 1u);
  EXPECT_TRUE(StepUntil([&] { return Hp(target) < 10; }));
  // One more frame is enough for the projectile to go, since there is no trail to wait for.
  Step();
  EXPECT_EQ(shooting_->FlyingProjectiles(), 0u);
}

TEST_F(EnemyFireTest, WithoutAnEnemyOrAgainstCoverNothingLands) {
  EnemyMobController& pistoleer = Place(2, 0, MobSide::Enemy);
  EnemyMobController& target = Place(1, 10, MobSide::Player);
  Spawned();
  shooting_->Shoot(pistoleer, true);
  // Without an enemy the call returns without launching anything.
  EXPECT_EQ(shooting_->FlyingProjectiles(), 0u);

  pistoleer.fighter->Enemy = target.fighter.get();
  // Cover does not stop the launch: all three projectiles fly and finish, yet the health stays at
  // 10.
  target.fighter->InCoverGetter = Delegate<bool()>(this, [] { return true; });
  for (int shot = 0; shot < 3; ++shot) shooting_->Shoot(pistoleer, true);
  EXPECT_EQ(shooting_->FlyingProjectiles(), 3u);
  EXPECT_TRUE(StepUntil([&] { return shooting_->FlyingProjectiles() == 0; }));
  EXPECT_EQ(Hp(target), 10);
}

TEST_F(EnemyFireTest, AShotPlayerWithAWholeTeamSafeTimeTakesOneHit) {
  EnemyMobController& pistoleer = Place(2, 0, MobSide::Enemy);
  EnemyMobController& target = Place(1, 10, MobSide::Player);
  Spawned();
  FightersTeam& team = *level_->GetSharedObject<FightersTeam>();
  // Both shots leave in the same frame and fly for about half a second, well within the 3 safe
  // seconds. The first one lands and starts the safe time, and the second does nothing; without
  // the team the health would drop to 4.
  team.safeDuration = 3;
  team.mobs.emplace_back(target.fighter.get());
  // The link is set both ways: the team lists the fighter, and the fighter points to its team.
  target.fighter->team = team;
  pistoleer.fighter->Enemy = target.fighter.get();
  shooting_->Shoot(pistoleer, true);
  shooting_->Shoot(pistoleer, true);
  EXPECT_TRUE(StepUntil([&] { return shooting_->FlyingProjectiles() == 0; }));
  EXPECT_EQ(Hp(target), 7);
}

TEST_F(EnemyFireTest, TheDeveloperShotHitsThePlayerWithTheGivenDamage) {
  Place(2, 0, MobSide::Enemy);
  Spawned();
  PlayerMobController player(level_, MobSpawnData{.mobId = 1});
  level_->GetSharedObject<PlayerMobHolder>()->Mob = &player;
  shooting_->ShootPlayer(4);
  // The damage comes from the argument, 10 - 4 = 6, and it applies at once, with no frame stepped.
  EXPECT_EQ(Hp(player), 6);
  // The player is a local object while the holder keeps a bare pointer, so the holder is cleared
  // before the player goes.
  level_->GetSharedObject<PlayerMobHolder>()->Mob = nullptr;
  player.Dispose();
}

TEST_F(EnemyFireTest, AShotMakesTheMobsNearItsFirstHitPanic) {
  EnemyMobController& near = Place(1, 4, MobSide::Enemy);
  EnemyMobController& far = Place(2, 30, MobSide::Enemy);
  Spawned();
  // Reads the flag that the guard tree declares. A mob without an AI or a tree counts as calm, so
  // the check on the near mob also proves that its tree was loaded.
  const auto panics = [](EnemyMobController& mob) {
    const auto* ai = mob.Instance()->GetComponent<MobHierarchy>()->ai.Get();
    return ai && ai->Tree() && ai->Tree()->GetVariable<bool>("panic").Value();
  };
  ShotArgs shot;
  // The hit lies at the origin, 4 m from one mob and 30 m from the other, so the panic radius has
  // to fall between them.
  shot.raycastHits.push_back({.point = {0, 0, 0}});
  level_->GetSharedObject<PhysicsController>()->HandlePanic(shot);
  EXPECT_TRUE(panics(near));
  EXPECT_FALSE(panics(far));
}

}  // namespace
}  // namespace zavudu
