/*
 * Fires rays at loaded mobs and checks what each hit costs them, from the raycast through the
 * damage handling to the health that is left. The fixture builds one soldier bundle and a level
 * context, Place loads mobs from it and hands them to the MobsManager, and Shoot sends a ray
 * through the PhysicsController. Mobs have to be placed before the shot, and the tests then read
 * them through the raw pointers in soldiers_. The last test takes the longer way, from a touch
 * through aiming and the rifle to the same damage.
 */
#include "content/store/content.h"
#include "core/context/context.h"
#include "core/input/input_manager.h"
#include "engine/files/archive/zip_archive.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "gameplay/aiming/player_aiming_controller.h"
#include "gameplay/damage/damage_events.h"
#include "gameplay/damage/mobs_damage_manager.h"
#include "gameplay/mobs/chicken_mob_controller.h"
#include "gameplay/mobs/enemy_mob_controller.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/mobs/player_mob_holder.h"
#include "gameplay/scene/level_scene_controller.h"
#include "gameplay/shooting/physics_controller.h"
#include "gameplay/shooting/rifle_shooting_controller.h"
#include "gameplay/stats/stat_model.h"
#include "gameplay/stats/stats_holder.h"
#include "support/rules/tables_test.h"
#include "tables/ids/stat_ids.h"

namespace zavudu {
namespace {

/// Soldiers in a row along +z, each a body with a head above it, shot from the origin.
class ShotOnMobsTest : public testing::TablesTest {
 protected:
  ShotOnMobsTest() {
    // The colliders stack without a gap: the body spans heights -0.6 to 0.6, the head 0.6 to 1.2
    // and the hat 1.2 to 1.5. Shots at 0, 0.9 and 1.35 therefore pass through the centre of one
    // part each.
    dataFolder_.Write("cache/content/item_model/bundle/soldier.zbundle",
                      engine::WriteZip({{"soldier.object.json", R"({"name": "Soldier", "children": [
        {"name": "Body", "components": {"BoxCollider": {"size": [0.6, 1.2, 0.4]}}},
        {"name": "Base HumanHead", "position": [0, 0.9, 0],
         "components": {"SphereCollider": {"radius": 0.3}}},
        {"name": "hat", "position": [0, 1.35, 0],
         "components": {"SphereCollider": {"radius": 0.15}}}]})"}}));
    LoadContent(R"({"zavudu_shooting_settings": [{"id": 1, "through_hits": 2}],
      "slots": [{"id": 1, "tech_title": "rig", "rig": 1, "title": ""}],
      "item_model": [{"id": 1, "bundle": "soldier.zbundle"}],
      "item": [{"id": 10, "slot": 1, "model_id": 1}],
      "zavudu_mobs": [{"id": 1}],
      "zavudu_mob_items": [{"id": 1, "mob": 1, "item": 10}]})");
    level_->GetSharedObject<MobsDamageManager>();
    physics_ = level_->GetSharedObject<PhysicsController>();
    shooter_ = std::make_unique<EnemyMobController>(level_, MobSpawnData{});
    shooter_->StatsHolder = std::make_shared<StatsHolder>();
    // A body hit costs 10 and a head hit 10 * 2.5 = 25; the health values expected below rest on
    // these two figures.
    shooter_->StatsHolder->GetStat(GameStats::Damage).SetInitialValue(10);
    shooter_->StatsHolder->GetStat(GameStats::HeadshotMultiplier).SetInitialValue(2.5f);
    // The opposite side to the one that Place gives its mobs.
    shooter_->SpawnConfig.side = MobSide::Player;
  }

  /// Loads soldiers standing at these distances, each with `health`.
  template <class Mob = EnemyMobController>
  void Place(std::initializer_list<float> distances, float health) {
    std::vector<std::unique_ptr<MobController>> mobs;
    for (float z : distances) {
      MobSpawnData spawn;
      spawn.mobId = 1;
      spawn.side = MobSide::Enemy;
      auto mob = std::make_unique<Mob>(level_, spawn);
      bool loaded = false;
      mob->MobViewLoaded = Action(this, [&loaded] { loaded = true; });
      mob->Load();
      // The load may take several frames, so frames are stepped until either the callback or the
      // instance shows that it is done.
      EXPECT_TRUE(StepUntil([&] { return loaded || mob->Instance(); }));
      Step();
      ASSERT_TRUE(mob->Instance());
      // Shown as if spawned.
      mob->Instance()->SetLocalScale(engine::Vec3(1));
      mob->Instance()->SetPosition({0, 0, z});
      mob->StatsHolder->GetStat(GameStats::Hp).SetInitialValue(health);
      // The raw pointer is taken before the move. The mob keeps its address when its ownership
      // passes to the MobsManager, so the pointer still leads to it.
      soldiers_.push_back(mob.get());
      mobs.push_back(std::move(mob));
    }
    level_->GetSharedObject<MobsManager>()->MobsLoadedHandler(std::move(mobs));
  }

  /// A ray along +z at this height.
  void Shoot(float height) {
    ShotArgs shot{.originalRay = {{0, height, 0}, {0, 0, 1}}, .sourceMob = shooter_.get()};
    // HandleHeroShot runs only when Raycast reports a hit, so a miss leaves the health untouched.
    if (physics_->Raycast(shot)) physics_->HandleHeroShot(shot);
  }

  float Health(int index) const { return soldiers_.at(index)->Health()->Value(); }

  // Initialised before the constructor body, which builds physics_ and shooter_ from it, and
  // destroyed after both, being declared first.
  Ref<Context> level_ = CreateLevelContext();
  Ref<PhysicsController> physics_;
  std::unique_ptr<EnemyMobController> shooter_;
  std::vector<MobController*> soldiers_;
};

TEST_F(ShotOnMobsTest, AHeadShotDealsTheDamageTimesTheMultiplier) {
  Place({10}, 25);
  Shoot(0.9f);
  EXPECT_EQ(Health(0), 0);
  EXPECT_TRUE(soldiers_[0]->IsDead());
}

TEST_F(ShotOnMobsTest, ABodyShotDealsTheDamageOnce) {
  Place({10}, 25);
  Shoot(0);
  EXPECT_EQ(Health(0), 15);
}

TEST_F(ShotOnMobsTest, AHitKnocksTheHatOffAndAHatHitIsAHeadShot) {
  Place({10}, 100);
  Shoot(1.35f);
  EXPECT_EQ(Health(0), 75);
  EXPECT_FALSE(soldiers_[0]->Hat);
  ASSERT_EQ(soldiers_[0]->droppedBelongings.size(), 1u);
  // The fallen hat is out of the rays' way.
  EXPECT_EQ(soldiers_[0]->droppedBelongings[0]->Layer(), engine::physics::kIgnoreRaycastLayer);
  // With the hat gone nothing of the soldier is left at 1.35, since the head ends at 1.2, and the
  // health stays at 75.
  Shoot(1.35f);
  EXPECT_EQ(Health(0), 75);
}

TEST_F(ShotOnMobsTest, TheDeveloperExplosionKillsEveryLoadedMob) {
  Place({10, 50}, 1000);
  physics_->WaveKill();
  EXPECT_TRUE(soldiers_[0]->IsDead());
  EXPECT_TRUE(soldiers_[1]->IsDead());
}

TEST_F(ShotOnMobsTest, ThroughHitsTwoReachesTwoMobsInLineAndNotAThird) {
  // One ray, and through_hits is 2 in the content: the first two soldiers lose the full 10 each
  // and the one at 14 loses nothing.
  Place({10, 12, 14}, 100);
  Shoot(0);
  EXPECT_EQ(Health(0), 90);
  EXPECT_EQ(Health(1), 90);
  EXPECT_EQ(Health(2), 100);
}

TEST_F(ShotOnMobsTest, ShieldsAbsorbAHitEach) {
  Place({10}, 100);
  // Two shields take the first two shots whole; the third goes through and leaves 100 - 10 = 90.
  soldiers_[0]->StatsHolder->GetStat(ZavuduGameMainGameStats::Shields).SetInitialValue(2);
  Shoot(0);
  Shoot(0);
  EXPECT_EQ(Health(0), 100);
  Shoot(0);
  EXPECT_EQ(Health(0), 90);
}

TEST_F(ShotOnMobsTest, ACritterWithoutAFighterCanBeShot) {
  Place<ChickenMobController>({10}, 25);
  ASSERT_FALSE(soldiers_[0]->fighter);
  Shoot(0);
  EXPECT_EQ(Health(0), 15);
}

TEST_F(ShotOnMobsTest, AFingerHeldForTheAimTimeAndLiftedKillsWithAHeadShot) {
  // The input manager comes first, so that the release is seen before the aim drops.
  level_->GetSharedObject<InputManager>();
  const Ref<PlayerAimingController> aiming = level_->GetSharedObject<PlayerAimingController>();
  auto& eye = engine::SceneObject::Create("Eye");
  eye.SetPosition({0, 0.9f, 0});
  level_->GetSharedObject<LevelSceneController>()->MainCamera = eye.AddComponent<engine::Camera>();
  PlayerMobController player(level_, MobSpawnData{});
  // Sharing the shooter's stats gives the player the same 25-point head shot, exactly the health
  // of the soldier placed below.
  player.StatsHolder = shooter_->StatsHolder;
  player.StatsHolder->GetStat(GameStats::AimingDuration).SetInitialValue(0.5f);
  player.StatsHolder->GetStat(GameStats::Ammo).SetInitialValue(5);
  level_->GetSharedObject<PlayerMobHolder>()->Mob = &player;
  Place({10}, 25);
  level_->shared.AddAlias<RifleShootingController, ShootingController>();

  engine::Input& input = engine::Get<engine::Input>();
  input.PressTouch(0, {270, 100});
  Step();
  aiming->userAiming_ = true;
  aiming->UpdateAiming();
  // Longer than the aiming duration of 0.5, so that the aim is complete when the finger lifts.
  StepSeconds(0.6);
  input.ReleaseTouch(0);
  Step();
  EXPECT_TRUE(soldiers_[0]->IsDead());
  EXPECT_EQ(player.GetStat(GameStats::Ammo)->Value(), 4);
  // The player lives on this stack frame, so the holder has to let go of the pointer before the
  // test returns.
  level_->GetSharedObject<PlayerMobHolder>()->Mob = nullptr;
}

}  // namespace
}  // namespace zavudu
