/*
 * Runs a task as the only node of a small behaviour tree and checks that it moves an index
 * variable along a list of points and wraps at the end. Run writes the tree as a JSON resource
 * that names the task by a string, so the fixture registers the task's type with the catalogue
 * before a tree is loaded. The task and the test share the index through the tree's variables.
 */
#include "gameplay/ai/tasks/select_next_point.h"

#include "engine/behaviour/behaviour_catalog.h"
#include "engine/behaviour/behaviour_tree.h"
#include "engine/scene/scene_object.h"
#include "support/engine/engine_test.h"

namespace zavudu {
namespace {

using engine::TaskStatus;

class SelectNextPointTest : public engine::testing::EngineTest {
 protected:
  SelectNextPointTest() { engine::Get<engine::BehaviourCatalog>().Add<SelectNextPoint>(); }

  /// A tree of one task under a repeater-free root, with a way of `points` points.
  engine::BehaviourTree& Run(std::string_view task, int points) {
    WriteResource("ai.tree.json", std::string(R"({"variables": {"way": "points", "index": "int"},
      "type": ")") + std::string(task) +
                                      R"(", "way": "@way", "index": "@index"})");
    auto& object = engine::SceneObject::Create("Mob");
    engine::BehaviourTree& tree = object.AddComponent<engine::BehaviourTree>();
    tree.SetTree(engine::Resources().Load<engine::BehaviourTreeAsset>("ai"));
    tree.SetVariable("way",
                     std::vector<engine::Vec3>(static_cast<size_t>(points), engine::Vec3(5)));
    return tree;
  }
};

TEST_F(SelectNextPointTest, SelectNextPointCyclesThroughTheWay) {
  engine::BehaviourTree& tree = Run("SelectNextPoint", 3);
  tree.SetRestartWhenComplete(true);
  std::string seen;
  for (int tick = 0; tick < 4; ++tick) {
    Step();
    seen += std::to_string(tree.GetVariable<int>("index").Value());
  }
  // The index starts at 0, so three points give 1, 2, then 0 at the wrap; the fourth tick shows
  // that the cycle goes on after it.
  EXPECT_EQ(seen, "1201");
}

}  // namespace
}  // namespace zavudu
