#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "support/engine/engine_test.h"

namespace engine {
namespace {

using RaySweepTest = testing::EngineTest;

/// How many rays miss, of a grid aimed from the origin at a square around `center`.
int Misses(Vec3 center, float halfSide) {
  int misses = 0;
  for (int x = -20; x <= 20; ++x) {
    for (int y = -20; y <= 20; ++y) {
      misses += !physics::Raycast(Ray({}, center + Vec3(x, y, 0) * (halfSide / 20)));
    }
  }
  return misses;
}

TEST_F(RaySweepTest, NoRaySlipsThroughASolid) {
  SceneObject::Create("Wall").AddComponent<BoxCollider>().SetShape({-5, 5, 10}, {10, 10, 1});
  SceneObject::Create("Head").AddComponent<SphereCollider>().SetShape({9, -3, 40}, 0.2f);
  SceneObject& body = SceneObject::Create("Body");
  body.SetPositionAndRotation({20, -9, 50}, FromEuler({20, 30, 40}));
  body.AddComponent<CapsuleCollider>();
  EXPECT_EQ(Misses({-5, 5, 9.5f}, 4.9f), 0);
  EXPECT_EQ(Misses({9, -3, 40}, 0.13f), 0);
  EXPECT_EQ(Misses(body.Position(), 0.33f), 0);
}

TEST_F(RaySweepTest, NoRaySlipsPastASolidFarFromItsObjectOnceThatHasTurned) {
  SceneObject& wall = SceneObject::Create("Wall");
  wall.AddComponent<BoxCollider>().SetShape({-5, 5, 10}, {10, 10, 1});
  SceneObject& head = SceneObject::Create("Head");
  head.AddComponent<SphereCollider>().SetShape({9, -3, 40}, 0.2f);
  EXPECT_EQ(Misses({-5, 5, 9.5f}, 4.9f), 0);
  // Half a turn about the y axis takes each solid to the other side of its object's origin.
  for (SceneObject* object : {&wall, &head}) object->SetEuler({0, 180, 0});
  EXPECT_EQ(Misses({5, 5, -9.5f}, 4.9f), 0);
  EXPECT_EQ(Misses({-9, -3, -40}, 0.13f), 0);
  for (SceneObject* object : {&wall, &head}) object->SetPosition({0, 0, 60});
  EXPECT_EQ(Misses({5, 5, 50.5f}, 4.9f), 0);
  EXPECT_EQ(Misses({-9, -3, 20}, 0.13f), 0);
}

}  // namespace
}  // namespace engine
