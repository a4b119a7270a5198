/*
 * Checks scene props by spawning small JSON scenes and stepping the engine: buildings that show
 * parts by level, a moving belt of segments, a spawner that drops one object again and again, and
 * random drifting. Components name other objects by paths relative to their own, such as
 * "../Base". The component types are registered in the fixture's constructor, before a scene that
 * uses them is spawned. Apart from the building tests, the results depend on stepped time.
 */
#include <gtest/gtest.h>

#include "engine/loop/time.h"
#include "engine/physics/physics.h"
#include "engine/scene/component_catalog.h"
#include "engine/scene/scene_object.h"
#include "gameplay/mobs/register_mobs.h"
#include "gameplay/props/building_config.h"
#include "gameplay/props/looped_platform.h"
#include "gameplay/props/looped_spawner.h"
#include "gameplay/props/random_moving.h"
#include "gameplay/scene/register_scene.h"
#include "support/engine/engine_test.h"
#include "support/engine/motion.h"

namespace zavudu {
namespace {

using engine::testing::Spawn;

class ScenePropsTest : public engine::testing::EngineTest {
 protected:
  ScenePropsTest() {
    RegisterSceneComponents(engine::Get<engine::ComponentCatalog>());
    RegisterMobComponents(engine::Get<engine::ComponentCatalog>());
  }

  // Reads each object's own active flag in the order of the names. Every name must exist under the
  // root, as the result of Find is used without a check.
  static std::vector<bool> Shown(engine::SceneObject& root,
                                 std::initializer_list<const char*> names) {
    std::vector<bool> shown;
    for (const char* name : names) shown.push_back(root.Find(name)->ActiveSelf());
    return shown;
  }
};

TEST_F(ScenePropsTest, ABuildingShowsTheObjectsUpToItsLevelAndTheCurrentOnesOfItsLevel) {
  engine::SceneObject& house = Spawn(R"({"name": "House", "children": [
    {"name": "Base"}, {"name": "Scaffold"}, {"name": "Walls"}, {"name": "Crane"},
    {"name": "Roof"}, {"name": "Flag"}, {"name": "Garden", "active": false},
    {"name": "Building", "components": {"BuildingConfig": {"level": 2, "levels": [
      {"objects": ["../Base"], "current": ["../Scaffold"]},
      {"objects": ["../Walls"], "current": ["../Crane"]},
      {"objects": ["../Roof"], "current": ["../Flag"]},
      {"objects": ["../Garden"]}]}}}]})");
  house.Find("Building")->GetComponent<BuildingConfig>()->UpdateView();
  // Levels count from 0, so level 2 is the third entry. The "objects" of entries 0 to 2 are shown,
  // but of the "current" ones only the flag of entry 2; the scaffold and the crane of earlier
  // levels are hidden, and the garden of entry 3 stays off.
  EXPECT_EQ(Shown(house, {"Base", "Scaffold", "Walls", "Crane", "Roof", "Flag", "Garden"}),
            (std::vector<bool>{true, false, true, false, true, true, false}));
}

TEST_F(ScenePropsTest, BuildingsAreOrderedByOrderThenByName) {
  engine::SceneObject& street = Spawn(R"({"name": "Street", "children": [
    {"name": "b", "components": {"BuildingConfig": {"order": 1}}},
    {"name": "a", "components": {"BuildingConfig": {"order": 1}}},
    {"name": "c", "components": {"BuildingConfig": {"order": 0}}}]})");
  const auto& a = *street.Find("a")->GetComponent<BuildingConfig>();
  const auto& b = *street.Find("b")->GetComponent<BuildingConfig>();
  const auto& c = *street.Find("c")->GetComponent<BuildingConfig>();
  EXPECT_LT(a.CompareTo(b), 0);
  EXPECT_GT(b.CompareTo(a), 0);
  // The lower order wins although "c" is last by name; the name only settles the tie between "a"
  // and "b".
  EXPECT_LT(c.CompareTo(a), 0);
  EXPECT_EQ(a.CompareTo(a), 0);
}

TEST_F(ScenePropsTest, APlatformLaysSegmentsAheadAndRecyclesThoseThatPass) {
  engine::SceneObject& belt = Spawn(R"({"name": "Belt", "children": [
    {"name": "Segment", "position": [0, 0, 0]},
    {"name": "Drive", "components": {"LoopedPlatform": {
      "segmentTemplate": "../Segment", "maxSegments": 3, "interval": 2, "speed": 6}}}]})");
  const LoopedPlatform& platform = *belt.Find("Drive")->GetComponent<LoopedPlatform>();
  Step();
  ASSERT_EQ(platform.Segments().size(), 3u);
  EXPECT_FALSE(belt.Find("Segment")->ActiveSelf()) << "the template itself is hidden";
  const float moved = 6 * engine::time::Delta();
  // Three segments 2 m apart are laid at 0, 2 and 4, and the first step has already moved them
  // back by one frame's distance.
  EXPECT_NEAR(platform.Segments()[2]->LocalPosition().z, 4 - moved, 1e-4);
  const Ref<engine::SceneObject> firstLaid = platform.Segments()[0];

  StepSeconds(1);  // every segment has gone back 6 m: each has passed -2 once
  ASSERT_EQ(platform.Segments().size(), 3u);
  const float first = platform.Segments()[0]->LocalPosition().z;
  // A segment is recycled once it is past -2, so the first one can lie beyond that mark by no more
  // than the distance of one frame.
  EXPECT_GE(first, -2 - moved);
  EXPECT_NEAR(platform.Segments()[1]->LocalPosition().z - first, 2, 1e-3);
  EXPECT_TRUE(firstLaid && firstLaid->ActiveSelf()) << "laid again from the pool";
  // The count shows that recycling made no further copies: the same three objects are used over
  // and over.
  EXPECT_EQ(belt.ChildCount(), 2 + 3) << "template, drive and three copies";
}

TEST_F(ScenePropsTest, APlatformWithoutSegmentsDoesNothing) {
  engine::SceneObject& belt = Spawn(R"({"name": "Belt", "children": [
    {"name": "Segment"},
    {"name": "Drive", "components": {"LoopedPlatform": {
      "segmentTemplate": "../Segment", "maxSegments": 0, "speed": 6}}}]})");
  StepSeconds(1);
  // With a maximum of 0 no copy is ever made, and a second of stepping must get by with an empty
  // list.
  EXPECT_TRUE(belt.Find("Drive")->GetComponent<LoopedPlatform>()->Segments().empty());
  EXPECT_EQ(belt.ChildCount(), 2);
}

// The %s stands for the height of the pit, the one thing in which the two spawner tests differ. It
// must be replaced before the text is parsed, as it is not valid JSON.
constexpr const char* kSpawnerScene = R"({"name": "Yard", "children": [
  {"name": "Ball", "components": {"Rigidbody": {}, "SphereCollider": {"radius": 0.2}}},
  {"name": "Spawner", "position": [0, 3, 0], "components": {"LoopedSpawner": {
    "template": "../Ball", "startDelay": 0.5, "interval": 1, "catcher": "../Pit"}}},
  {"name": "Pit", "position": [0, %s, 0], "components": {
    "BoxCollider": {"isTrigger": true, "size": [4, 1, 4]}, "TriggerArea": {}}}]})";

std::string SpawnerScene(const char* pitHeight) {
  std::string scene = kSpawnerScene;
  // Replaces the two characters of the mark. If the mark were gone from the text, find would
  // return npos and replace would throw std::out_of_range.
  scene.replace(scene.find("%s"), 2, pitHeight);
  return scene;
}

TEST_F(ScenePropsTest, ASpawnerDropsItsTemplateAgainAfterTheCatcherTakesIt) {
  engine::SceneObject& yard = Spawn(SpawnerScene("-2"));
  engine::SceneObject& ball = *yard.Find("Ball");
  Step();
  // The spawner uses the ball itself, not a copy, so the ball is hidden until the start delay of
  // 0.5 seconds is over.
  EXPECT_FALSE(ball.ActiveSelf());
  StepSeconds(0.5);
  ASSERT_TRUE(ball.ActiveSelf()) << "shown after the start delay";
  EXPECT_GT(ball.Position().y, 2.5f);
  ASSERT_TRUE(StepUntil([&] { return !ball.ActiveSelf(); }, 120)) << "caught in the pit";
  // The interval of 1 second runs from the catch: after 0.9 seconds the ball is still hidden, and
  // it must show up within the next 12 steps.
  StepSeconds(0.9);
  EXPECT_FALSE(ball.ActiveSelf());
  ASSERT_TRUE(StepUntil([&] { return ball.ActiveSelf(); }, 12));
  EXPECT_GT(ball.Position().y, 2.5f) << "back at the spawner, at rest";
}

TEST_F(ScenePropsTest, ATemplateThatNeverReachesTheCatcherIsSpawnedOnce) {
  // At height 50 the pit is far above the spawner at 3, so the falling ball never touches it.
  engine::SceneObject& yard = Spawn(SpawnerScene("50"));
  engine::SceneObject& ball = *yard.Find("Ball");
  StepSeconds(0.6);
  ASSERT_TRUE(ball.ActiveSelf());
  // Two seconds are twice the interval. The ball is not put back, because the next drop waits for
  // a catch and not for time alone.
  StepSeconds(2);
  EXPECT_TRUE(ball.ActiveSelf());
  EXPECT_LT(ball.Position().y, 0) << "still falling, never put back";
}

TEST_F(ScenePropsTest, ARandomMoverDriftsWithinItsRangeAndAZeroDurationKeepsItStill) {
  engine::SceneObject& drifter = Spawn(R"({"name": "Leaf", "position": [1, 2, 3],
    "components": {"RandomMoving": {"offsetRange": [1, 0, 0.5], "durationRange": [0.5, 1],
                                    "curve": [[0, 0], [1, 1]]}}})");
  engine::SceneObject& still = Spawn(R"({"name": "Stone", "position": [4, 0, 0],
    "components": {"RandomMoving": {"offsetRange": [3, 3, 3], "durationRange": [0, 0]}}})");
  float farthest = 0;
  // The offset may go either way, so its absolute value is held against the range on each frame: 1
  // for x, 0 for y and 0.5 for z.
  for (int frame = 0; frame < 180; ++frame) {
    Step();
    const engine::Vec3 offset = drifter.Position() - engine::Vec3(1, 2, 3);
    EXPECT_LE(std::abs(offset.x), 1 + 1e-4);
    EXPECT_NEAR(offset.y, 0, 1e-4);
    EXPECT_LE(std::abs(offset.z), 0.5 + 1e-4);
    farthest = std::max(farthest, std::abs(offset.x));
    // Compared exactly, since a duration of 0 must leave the position untouched despite the range
    // of 3; a NaN from dividing by that duration would fail here too.
    EXPECT_EQ(still.Position(), engine::Vec3(4, 0, 0));
  }
  // An object that never moved would pass all the range checks, so this one demands some real
  // movement.
  EXPECT_GT(farthest, 0.05f);
}

}  // namespace
}  // namespace zavudu
