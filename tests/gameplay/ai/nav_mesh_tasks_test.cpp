#include "gameplay/ai/tasks/nav_mesh_tasks.h"

#include "engine/behaviour/behaviour_catalog.h"
#include "engine/behaviour/behaviour_tree.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/scene_object.h"
#include "support/core/core_test.h"
#include "support/engine/motion.h"
#include "support/engine/near.h"

namespace zavudu {
namespace {

/// Runs one navigation task with an empty way and tells how it ended.
class NavMeshTasksTest : public testing::CoreTest {
 protected:
  NavMeshTasksTest() {
    engine::Get<engine::BehaviourCatalog>().Add<NavMeshMoveWayPointTask, NavMeshPatrolTask>();
  }

  /// 1 for success, 2 for failure.
  int EndOfEmptyWay(std::string_view task) {
    WriteResource(std::string(task) + ".tree.json", std::string(R"({
      "variables": {"way": "points", "result": "int"}, "type": "Selector", "children": [
        {"type": "Sequence", "children": [{"type": ")") +
                                                        std::string(task) + R"(", "way": "@way"},
          {"type": "SetInt", "variable": "@result", "value": 1}]},
        {"type": "SetInt", "variable": "@result", "value": 2}]})");
    auto& mob = engine::SceneObject::Create("Mob");
    engine::BehaviourTree& tree = mob.AddComponent<engine::BehaviourTree>();
    tree.SetTree(engine::Resources().Load<engine::BehaviourTreeAsset>(task));
    Step();
    return tree.GetVariable<int>("result").Value();
  }
};

TEST_F(NavMeshTasksTest, AnEmptyWayFailsAWaypointMoveAndEndsAPatrolAtOnce) {
  EXPECT_EQ(EndOfEmptyWay("NavMeshMoveWayPointTask"), 2);
  EXPECT_EQ(EndOfEmptyWay("NavMeshPatrolTask"), 1);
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
  EXPECT_TRUE(StepUntil([&] { return tree.GetVariable<int>("result").Value() == 1; }, 10));
  EXPECT_EQ(mob.Position(), engine::Vec3(0));
}

TEST_F(NavMeshTasksTest, APatrolThatStartsOnItsFirstPointStillWalksTheRest) {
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
  tree.SetVariable("way", std::vector<engine::Vec3>{{0, 0, -4}, {0, 0, 4}});
  ASSERT_TRUE(StepUntil([&] { return tree.GetVariable<int>("result").Value() == 1; }, 600));
  EXPECT_TRUE(engine::testing::Near(mob.Position(), {0, 0, 4}, 0.3f));
}

}  // namespace
}  // namespace zavudu
