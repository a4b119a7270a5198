#include "gameplay/shooting/physics_controller.h"

#include "animation/effects/collision_fx_event.h"
#include "core/context/context.h"
#include "engine/loop/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "gameplay/scene/interactive_object.h"
#include "gameplay/shooting/shooting_events.h"
#include "support/rules/tables_test.h"
#include "tables/ids/battle_ids.h"

namespace zavudu {
namespace {

/// Shots along +z from the origin at props built in the scene.
class PhysicsControllerTest : public testing::TablesTest {
 protected:
  PhysicsControllerTest() {
    LoadContent(R"({"zavudu_shooting_settings": [{"id": 1, "through_hits": 2}],
      "item": [{"id": 12}],
      "item_stats": [{"id": 1, "item": 12, "stat": 9, "value": 50},
                     {"id": 2, "item": 12, "stat": 13, "value": 1}]})");
    physics_ = level_->GetSharedObject<PhysicsController>();
    level_->events.Subscribe<ExplosionGlobalEvent>(this, [this] { ++explosions_; });
  }

  engine::SceneObject& Wall(float z) {
    auto& wall = engine::SceneObject::Create("Wall");
    wall.SetPosition({0, 0, z});
    wall.AddComponent<engine::BoxCollider>().SetShape({}, {2, 2, 0.2f});
    return wall;
  }

  /// A kinematic crate at `z` that a shot sets loose, as a fence or crate in cover.
  engine::Rigidbody& Crate(float z) {
    engine::SceneObject& crate = Wall(z);
    auto& body = crate.AddComponent<engine::Rigidbody>();
    body.SetKinematic(true);
    auto& prop = crate.AddComponent<InteractiveObject>();
    prop.Type = InteractiveObjectType::PhysicsOn;
    prop.AffectedByHit = true;
    return body;
  }

  /// A barrel with a blast of `radius`, hit by shots and set off by other blasts.
  engine::SceneObject& Barrel(engine::Vec3 at, float radius = 3) {
    engine::SceneObject& barrel = Wall(at.z);
    barrel.SetPosition(at);
    barrel.SetName("Barrel");
    auto& prop = barrel.AddComponent<InteractiveObject>();
    prop.Type = InteractiveObjectType::Exploder;
    prop.AffectedByHit = prop.AffectedByExplosion = true;
    barrel.AddComponent<Exploder>().radius = radius;
    return barrel;
  }

  void Shoot() {
    ShotArgs shot{.originalRay = {{0, 0, 0}, {0, 0, 1}}};
    if (physics_->Raycast(shot)) physics_->HandleHeroShot(shot);
  }

  Ref<Context> level_ = CreateLevelContext();
  Ref<PhysicsController> physics_;
  int explosions_ = 0;
};

TEST_F(PhysicsControllerTest, AWallStopsTheRay) {
  Wall(5);
  engine::SceneObject& barrel = Barrel({0, 0, 10}, 1);
  Shoot();
  EXPECT_TRUE(barrel.ActiveSelf());
  EXPECT_EQ(explosions_, 0);
}

// The chain's delay runs on the game's clock: a pause, as the options window makes, holds the
// blast.
TEST_F(PhysicsControllerTest, ABarrelInTheBlastGoesOffAfterTheChainDelay) {
  engine::SceneObject& first = Barrel({0, 0, 5});
  engine::SceneObject& second = Barrel({2, 0, 6});
  Shoot();
  EXPECT_FALSE(first.ActiveSelf());
  EXPECT_TRUE(second.ActiveSelf());
  StepSeconds(0.3);
  EXPECT_TRUE(second.ActiveSelf());
  engine::time::SetScale(0);
  StepSeconds(1);
  EXPECT_TRUE(second.ActiveSelf()) << "held while the game stands still";
  engine::time::SetScale(1);
  StepSeconds(0.15);
  EXPECT_FALSE(second.ActiveSelf());
  // The chained one announces itself when it is set off and again when it blows.
  EXPECT_EQ(explosions_, 3);
}

// The console's blast is an explosion like a barrel's: it is announced, and sets the barrels off.
TEST_F(PhysicsControllerTest, TheDevelopersBlastIsAnnouncedAndSetsTheBarrelsOff) {
  engine::SceneObject& barrel = Barrel({40, 0, 60});
  physics_->WaveKill();
  EXPECT_EQ(explosions_, 2) << "the blast, and the barrel that it sets off";
  StepSeconds(0.45);
  EXPECT_FALSE(barrel.ActiveSelf());
  EXPECT_EQ(explosions_, 3);
}

TEST_F(PhysicsControllerTest, AHitPropThatOnlyFallsLosesItsReaction) {
  engine::Rigidbody& body = Crate(5);
  Shoot();
  EXPECT_FALSE(body.IsKinematic());
  Step();
  EXPECT_EQ(body.Object().GetComponent<InteractiveObject>(), nullptr);
}

TEST_F(PhysicsControllerTest, AShotGoesThroughATrigger) {
  Wall(3).GetComponent<engine::BoxCollider>()->SetTrigger(true);
  engine::SceneObject& barrel = Barrel({0, 0, 10}, 1);
  Shoot();
  EXPECT_FALSE(barrel.ActiveSelf()) << "the barrel behind the trigger went off";
}

// A hit is raised with the surface of what it struck while that stays where it was struck: a wall,
// or a crate that the shot only sets loose; one on a crate that physics is moving, as a blast
// throws it, with the loose surface, whose effect leaves no mark behind in the air.
TEST_F(PhysicsControllerTest, AHitOnWhatPhysicsMovesIsRaisedAsLoose) {
  std::vector<std::optional<int32_t>> surfaces;
  level_->events.Subscribe<CollisionFxEvent>(
      this, [&] { surfaces.push_back(CollisionFxEvent::surface); });
  engine::SceneObject& wall = Wall(5);
  Shoot();
  wall.Destroy();
  Step();
  engine::Rigidbody& body = Crate(5);
  Shoot();
  ASSERT_FALSE(body.IsKinematic());
  body.SetVelocity({0, 1, 3});
  Shoot();
  const std::optional<int32_t> loose = kLooseSurface;
  EXPECT_EQ(surfaces, (std::vector<std::optional<int32_t>>{std::nullopt, std::nullopt, loose}));
}

}  // namespace
}  // namespace zavudu
