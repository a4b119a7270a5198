/*
 * Runs navigation tasks inside small behaviour trees and reads how they ended from a tree variable
 * called "result". A helper writes a tree as a resource, loads it onto a mob and steps frames; the
 * task's success or failure decides which number the tree stores. The tests cover ways that are
 * empty or absent, patrols with and without an agent, and a straight slide with its speed,
 * direction and early endings.
 */
#include "gameplay/ai/tasks/nav_mesh_tasks.h"

#include "engine/behaviour/behaviour_catalog.h"
#include "engine/behaviour/behaviour_tree.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/scene_object.h"
#include "gameplay/ai/tasks/tween_move.h"
#include "support/core/core_test.h"
#include "support/engine/motion.h"
#include "support/engine/near.h"

namespace zavudu {
namespace {

/// Runs one navigation task with an empty way and tells how it ended.
class NavMeshTasksTest : public testing::CoreTest {
 protected:
  NavMeshTasksTest() {
    // Trees name their tasks as text, so the types have to be in the catalog before a tree that
    // uses them is loaded.
    engine::Get<engine::BehaviourCatalog>().Add<NavMeshMoveWayPointTask, NavMeshPatrolTask>();
  }

  /// 1 for success, 2 for failure. `way` is the task's authored way, if any.
  int EndOfEmptyWay(std::string_view task, std::string_view way = R"(, "way": "@way")") {
    // The tree without a way gets its own resource name, so it cannot be mistaken for the one
    // already loaded for the same task.
    const std::string name = std::string(task) + (way.empty() ? "_without_way" : "");
    // A successful task lets the sequence go on and store 1. A failed one ends the sequence, and
    // the selector falls through to the child that stores 2. While the task runs, the result keeps
    // its initial 0.
    WriteResource(name + ".tree.json", std::string(R"({
      "variables": {"way": "points", "result": "int"}, "type": "Selector", "children": [
        {"type": "Sequence", "children": [{"type": ")") +
                                           std::string(task) + R"(")" + std::string(way) + R"(},
          {"type": "SetInt", "variable": "@result", "value": 1}]},
        {"type": "SetInt", "variable": "@result", "value": 2}]})");
    auto& mob = engine::SceneObject::Create("Mob");
    engine::BehaviourTree& tree = mob.AddComponent<engine::BehaviourTree>();
    tree.SetTree(engine::Resources().Load<engine::BehaviourTreeAsset>(name));
    // A single frame is stepped, so a task that did not end at once would be seen as 0.
    Step();
    return tree.GetVariable<int>("result").Value();
  }

  /// A mob at the origin sliding by `TweenMove` with the given inputs; its tree's "result" is 1 on
  /// success and 2 on failure.
  engine::BehaviourTree& Slide(engine::SceneObject& mob, std::string_view inputs) {
    // The counter gives each slide a resource name of its own, so a later tree does not reuse an
    // earlier one's text.
    const std::string name = "slide" + std::to_string(++slides_);
    WriteResource(name + ".tree.json", R"({
      "variables": {"agent": "object", "result": "int"}, "type": "Selector", "children": [
        {"type": "Sequence", "children": [{"type": "TweenMove", "agent": "@agent", )" +
                                           std::string(inputs) + R"(},
          {"type": "SetInt", "variable": "@result", "value": 1}]},
        {"type": "SetInt", "variable": "@result", "value": 2}]})");
    engine::BehaviourTree& tree = mob.AddComponent<engine::BehaviourTree>();
    tree.SetTree(engine::Resources().Load<engine::BehaviourTreeAsset>(name));
    // The variable is set after the tree, because it is the tree that declares it.
    tree.SetVariable("agent", Ref<engine::SceneObject>(&mob));
    return tree;
  }

  int slides_ = 0;
};

TEST_F(NavMeshTasksTest, AnEmptyWayFailsAWaypointMoveAndEndsAPatrolAtOnce) {
  EXPECT_EQ(EndOfEmptyWay("NavMeshMoveWayPointTask"), 2);
  EXPECT_EQ(EndOfEmptyWay("NavMeshPatrolTask"), 1);
  EXPECT_EQ(EndOfEmptyWay("NavMeshPatrolTask", ""), 2) << "a patrol without a way fails";
}

TEST_F(NavMeshTasksTest, APatrolWithoutAnAgentStepsThroughItsWayAndEnds) {
  WriteResource("patrol.tree.json", R"({
    "variables": {"way": "points", "result": "int"}, "type": "Sequence", "children": [
      {"type": "NavMeshPatrolTask", "way": "@way"},
      {"type": "SetInt", "variable": "@result", "value": 1}]})");
  auto& mob = engine::SceneObject::Create("Mob");
  engine::BehaviourTree& tree = mob.AddComponent<engine::BehaviourTree>();
  tree.SetTree(engine::Resources().Load<engine::BehaviourTreeAsset>("patrol"));
  tree.SetVariable("way", std::vector<engine::Vec3>{{0, 0, 4}, {4, 0, 4}});
  // The mob has no agent to move it, so the patrol has to pass both points within a few frames
  // while the mob stays at the origin.
  EXPECT_TRUE(StepUntil([&] { return tree.GetVariable<int>("result").Value() == 1; }, 10));
  EXPECT_EQ(mob.Position(), engine::Vec3(0));
}

TEST_F(NavMeshTasksTest, APatrolThatStartsOnItsFirstPointStillWalksTheRest) {
  // The box is 1 high and centred at -0.5, so its top lies at height 0, where the mob stands.
  engine::testing::Spawn(R"({"components": {"NavMeshSurface": {}}, "children": [
    {"position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [20, 1, 20]}}}]})");
  engine::SceneObject& mob =
      engine::testing::Spawn(R"({"position": [0, 0, -4], "components": {"NavMeshAgent": {}}})");
  WriteResource("patrol.tree.json", R"({
    "variables": {"way": "points", "result": "int"}, "type": "Sequence", "children": [
      {"type": "NavMeshPatrolTask", "way": "@way"},
      {"type": "SetInt", "variable": "@result", "value": 1}]})");
  engine::BehaviourTree& tree = mob.AddComponent<engine::BehaviourTree>();
  tree.SetTree(engine::Resources().Load<engine::BehaviourTreeAsset>("patrol"));
  // The first point is where the mob already is. Arriving there at once must not count as the end
  // of the way: the mob still has 8 units to walk.
  tree.SetVariable("way", std::vector<engine::Vec3>{{0, 0, -4}, {0, 0, 4}});
  ASSERT_TRUE(StepUntil([&] { return tree.GetVariable<int>("result").Value() == 1; }, 600));
  EXPECT_TRUE(engine::testing::Near(mob.Position(), {0, 0, 4}, 0.3f));
}

TEST_F(NavMeshTasksTest, TweenMoveSlidesAtItsSpeedWithTheAgentOff) {
  engine::Get<engine::BehaviourCatalog>().Add<TweenMove>();
  engine::SceneObject& mob = engine::testing::Spawn(R"({"components": {"NavMeshAgent": {}}})");
  engine::BehaviourTree& tree = Slide(mob, R"("position": [3, 0, 4], "speed": 2)");
  // The distance to (3, 0, 4) is 5, so the slide lasts 2.5 seconds. It is looked at just before
  // the end, at 2.4, and just after, at 2.6.
  StepSeconds(2.4);
  EXPECT_EQ(tree.GetVariable<int>("result").Value(), 0) << "5 units at 2 a second take 2.5 s";
  EXPECT_FALSE(mob.GetComponent<engine::NavMeshAgent>()->Enabled());
  // The direction is (3, 0, 4) divided by its length 5.
  EXPECT_TRUE(engine::testing::Near(mob.Forward(), {0.6f, 0, 0.8f}, 0.01f)) << "it faces the point";
  StepSeconds(0.2);
  EXPECT_EQ(tree.GetVariable<int>("result").Value(), 1);
  EXPECT_TRUE(engine::testing::Near(mob.Position(), {3, 0, 4}, 0.01f));
}

TEST_F(NavMeshTasksTest, TweenMoveFailsWithoutAPointOrASpeedAndEndsAtOnceOnThePoint) {
  engine::Get<engine::BehaviourCatalog>().Add<TweenMove>();
  // A position of zero counts as no point and fails, although the mob stands there. The last case
  // succeeds with no speed, so being 0.05 from the point is accepted before the speed can fail the
  // task.
  const struct {
    const char* inputs;
    int result;
  } cases[] = {{R"("position": [0, 0, 0], "speed": 2)", 2},
               {R"("position": [0, 0, 4], "speed": 0)", 2},
               {R"("position": [0, 0, 0.05], "speed": 0)", 1}};
  for (const auto& one : cases) {
    SCOPED_TRACE(one.inputs);
    engine::SceneObject& mob = engine::SceneObject::Create("Mob");
    engine::BehaviourTree& tree = Slide(mob, one.inputs);
    Step();
    EXPECT_EQ(tree.GetVariable<int>("result").Value(), one.result);
    // The mob is removed so that its tree does not run on into the next case.
    mob.Destroy();
  }
}

}  // namespace
}  // namespace zavudu
