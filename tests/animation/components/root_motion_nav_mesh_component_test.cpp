#include "animation/components/root_motion_nav_mesh_component.h"

#include "engine/navigation/nav_mesh_surface.h"
#include "support/core/core_test.h"
#include "support/engine/motion.h"
#include "support/engine/near.h"

namespace zavudu::testing {
namespace {

using engine::SceneObject;
using engine::Vec3;
using engine::testing::Spawn;

constexpr Vec3 kGoal(0, 0, 6);

using RootMotionNavMeshComponentTest = CoreTest;

TEST_F(RootMotionNavMeshComponentTest, AWalkerRoundsAnObstacleByRootMotion) {
  Spawn(R"({"components": {"NavMeshSurface": {}}, "children": [
    {"position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [20, 1, 20]}}},
    {"position": [0, 2, 0], "components": {"BoxCollider": {"size": [6, 4, 2]}}}]})");
  SceneObject& walker =
      Spawn(R"({"position": [0, 0, -6], "components": {"NavMeshAgent": {"angularSpeed": 720}}})");
  auto& agent = *walker.GetComponent<engine::NavMeshAgent>();
  agent.stoppingDistance = 0.1f;
  // A walk cycle that carries the body ahead, whichever way it faces.
  engine::testing::Animate(
      walker, engine::testing::SlideClip("Hips", {}, {}, 0.5f, true, engine::kForward));
  AnimatorModel model;
  walker.AddComponent<RootMotionNavMeshComponent>().animatorModel = model;
  EXPECT_FALSE(agent.updatePosition);  // the clips move the body, not the agent

  ASSERT_TRUE(agent.SetDestination(kGoal));
  Step();
  ASSERT_TRUE(agent.HasPath());
  float widest = 0;
  float fastest = 0;
  EXPECT_TRUE(StepUntil(
      [&] {
        const Vec3 at = walker.Position();
        EXPECT_FALSE(std::abs(at.x) < 3 && std::abs(at.z) < 1) << "inside the house";
        widest = std::max(widest, std::abs(at.x));
        fastest = std::max(fastest, model.WalkSpeed());
        return !agent.HasPath();
      },
      600));
  EXPECT_GT(widest, 3);
  EXPECT_GT(fastest, 0);
  EXPECT_TRUE(engine::testing::Near(walker.Position(), kGoal, 0.2f));
  // The stride goes on while the walk speed dies down; the body stays where the path ended.
  const Vec3 stop = walker.Position();
  Step(60);
  EXPECT_TRUE(engine::testing::Near(walker.Position(), stop, 0.01f));
}

}  // namespace
}  // namespace zavudu::testing
