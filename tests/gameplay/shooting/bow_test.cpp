/*
 * Fires one bow shot at a soldier and checks that the damage comes with the release, while the
 * arrow that follows is only for show. The constructor writes a body and a tracer as bundles,
 * loads the rows that tie them to the mobs, and waits for the effects before any mob is made. The
 * test then loads both mobs, hands them to the level's holders, starts the bow and plays a touch
 * through the input. It reads the soldier's health twice, at the release and after the arrow has
 * gone.
 */
#include "animation/effects/fx_manager.h"
#include "core/input/input_manager.h"
#include "core/tasks/fork_helper.h"
#include "engine/files/archive/zip_archive.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "gameplay/aiming/player_aiming_controller.h"
#include "gameplay/damage/mobs_damage_manager.h"
#include "gameplay/mobs/enemy_mob_controller.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/mobs/player_mob_holder.h"
#include "gameplay/scene/level_scene_controller.h"
#include "gameplay/shooting/rifle_shooting_controller.h"
#include "gameplay/stats/stat_model.h"
#include "gameplay/stats/stats_holder.h"
#include "support/rules/tables_test.h"
#include "tables/ids/stat_ids.h"

namespace zavudu {
namespace {

/// An archer (mob 2, whose shots fly as a tracer with a trail) looking down +z from beside the
/// camera at a soldier (mob 1) 10 m away.
class BowTest : public testing::TablesTest {
 protected:
  BowTest() {
    // The box on Body is what a shot can hit; without a collider the ray would pass through the
    // soldier.
    dataFolder_.Write("cache/content/item_model/bundle/soldier.zbundle",
                      engine::WriteZip({{"soldier.object.json", R"({"name": "Soldier", "children": [
        {"name": "Body", "components": {"BoxCollider": {"size": [0.6, 1.2, 0.4]}}}]})"}}));
    dataFolder_.Write(
        "cache/content/effects/bundle/tracer.zbundle",
        engine::WriteZip(
            {{"tracer.object.json",
              R"({"name": "Tracer", "components": {"TrailRenderer": {"time": 0.2}}})"}}));
    // The rows form two chains. Each mob gets item 10 through its mob item, and so model 1 and the
    // soldier bundle. Mob 2 also gets effect 1, whose moment is "projectile" and whose bundle is
    // the tracer.
    LoadContent(R"({"zavudu_shooting_settings": [{"id": 1, "through_hits": 1}],
      "slots": [{"id": 1, "tech_title": "rig", "rig": 1, "title": ""}],
      "item_model": [{"id": 1, "bundle": "soldier.zbundle"}],
      "item": [{"id": 10, "slot": 1, "model_id": 1}],
      "aim_sight": [{"id": 3, "admin_title": "bow"}],
      "moments": [{"id": 1, "tech_title": "projectile"}],
      "effects": [{"id": 1, "moment": 1, "scale": 1, "bundle": "tracer.zbundle"}],
      "zavudu_mobs": [{"id": 1}, {"id": 2}],
      "zavudu_mob_items": [{"id": 1, "mob": 1, "item": 10}, {"id": 2, "mob": 2, "item": 10}],
      "zavudu_mob_effects": [{"id": 1, "mob": 2, "effect": 1}]})");
    ForkHelper fork(permanent_);
    permanent_->GetSharedObject<FXManager>()->Load(fork);
    // Loading the effects runs over several steps and is done when the fork has no tasks left. A
    // shot before that could find no tracer to fly.
    EXPECT_TRUE(StepUntil([&] { return fork.Tasks().empty(); }));
    // The result is dropped on purpose: asking for the shared object is what creates it, so that
    // it is there to deal with the hit.
    level_->GetSharedObject<MobsDamageManager>();
    // The input manager comes first, so that a release is seen before the aim drops.
    level_->GetSharedObject<InputManager>();
    aiming_ = level_->GetSharedObject<PlayerAimingController>();
    auto& eye = engine::SceneObject::Create("Eye");
    level_->GetSharedObject<LevelSceneController>()->MainCamera =
        eye.AddComponent<engine::Camera>();
  }

  // The archer belongs to the test's body and is already destroyed here, so the holder's pointer
  // is cleared before the level context is torn down.
  ~BowTest() override { level_->GetSharedObject<PlayerMobHolder>()->Mob = nullptr; }

  /// A loaded mob standing at `position`.
  template <class Mob>
  std::unique_ptr<Mob> Load(int32_t mobId, engine::Vec3 position, MobSide side) {
    auto mob = std::make_unique<Mob>(level_, MobSpawnData{.mobId = mobId, .side = side});
    mob->Load();
    EXPECT_TRUE(StepUntil([&] { return mob->IsMobLoaded; }));
    // At a scale of 1 the body's box keeps the size given in the bundle.
    mob->Instance()->SetLocalScale(engine::Vec3(1));
    mob->Instance()->SetPosition(position);
    return mob;
  }

  Ref<Context> level_ = CreateLevelContext();
  Ref<PlayerAimingController> aiming_;
};

TEST_F(BowTest, AnArrowShowsTheShotThatLandedOnReleaseAndDamagesNothingMore) {
  // Standing 3 to the side, the archer is out of the line from the camera at the origin to the
  // soldier on the z axis.
  auto archer = Load<PlayerMobController>(2, {3, 0, 0}, MobSide::Player);
  StatsHolder& stats = *archer->StatsHolder;
  // A damage of 10 against 100 health gives the 90 expected below, and an aim of 0.5 s is complete
  // within the 0.6 s hold.
  stats.GetStat(GameStats::Damage).SetInitialValue(10);
  stats.GetStat(GameStats::AimingDuration).SetInitialValue(0.5f);
  stats.GetStat(GameStats::Ammo).SetInitialValue(5);
  stats.GetStat(GameStats::ProjectileSpeed).SetInitialValue(20);
  level_->GetSharedObject<PlayerMobHolder>()->Mob = archer.get();
  std::vector<std::unique_ptr<MobController>> enemies;
  enemies.push_back(Load<EnemyMobController>(1, {0, 0, 10}, MobSide::Enemy));
  // Taken before the vector is moved away. The mob itself lives on the heap, so the reference
  // stays good under its new owner.
  MobController& soldier = *enemies.back();
  soldier.StatsHolder->GetStat(GameStats::Hp).SetInitialValue(100);
  level_->GetSharedObject<MobsManager>()->MobsLoadedHandler(std::move(enemies));
  // Registered as the level's ShootingController, then cast back, because FlyingArrows is asked of
  // the bow's own type.
  const auto bow = level_->shared.AddAlias<BowShootingController, ShootingController>()
                       .As<BowShootingController>();

  engine::Input& input = engine::Get<engine::Input>();
  input.PressTouch(0, {270, 100});
  Step();
  // The aim is started directly rather than through a button; the touch is there so that its
  // release can fire the shot.
  aiming_->userAiming_ = true;
  aiming_->UpdateAiming();
  StepSeconds(0.6);
  input.ReleaseTouch(0);
  Step();
  EXPECT_EQ(soldier.Health()->Value(), 90) << "the shot lands as the string is released";
  // The hit has already counted, yet the arrow still has about 10 m to fly at a speed of 20, so
  // one is in the air.
  ASSERT_EQ(bow->FlyingArrows(), 1u);
  EXPECT_TRUE(StepUntil([&] { return bow->FlyingArrows() == 0; }));
  EXPECT_EQ(soldier.Health()->Value(), 90) << "the arrow's arrival hurts no more";
}

}  // namespace
}  // namespace zavudu
