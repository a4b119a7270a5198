#include "gameplay/ai/tasks/nav_mesh_tasks.h"

#include "engine/behaviour/behaviour_catalog.h"
#include "engine/behaviour/behaviour_tree.h"
#include "engine/scene/scene_object.h"
#include "support/core/core_test.h"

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

}  // namespace
}  // namespace zavudu
