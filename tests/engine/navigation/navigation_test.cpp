/*
 * Bakes a walkable mesh from box colliders and sends an agent round a house that stands between
 * its start and its goal. The fixture spawns the level and then the walker; the tests sample the
 * mesh, let the agent or an animation's root motion do the walking, and repeat the walk on a mesh
 * loaded from baked bytes.
 */
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_baker.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "support/engine/engine_test.h"
#include "support/engine/motion.h"
#include "support/engine/near.h"

namespace engine::testing {
namespace {

constexpr Vec3 kStart(0, 0, -6);
constexpr Vec3 kGoal(0, 0, 6);

class NavigationTest : public EngineTest {
 protected:
  /// Steps until the agent has arrived, and gives how far it strayed to either side.
  float WalkToGoal() {
    EXPECT_TRUE(agent_.SetDestination(kGoal));
    EXPECT_TRUE(agent_.PathPending());
    Step();
    // A straight path has two corners, so more of them means a bend. Straight on it is 12 m; even
    // hugging the corners of the house it is about 5.8 + 2 + 5.8 = 13.6 m.
    EXPECT_GT(agent_.Corners().size(), 2u);
    EXPECT_GT(agent_.RemainingDistance(), 13);
    float widest = 0;
    EXPECT_TRUE(StepUntil(
        [&] {
          const Vec3 at = walker_.Position();
          EXPECT_FALSE(std::abs(at.x) < 3 && std::abs(at.z) < 1) << "inside the house";
          widest = std::max(widest, std::abs(at.x));
          return !agent_.HasPath();
        },
        600));
    return widest;
  }

  // The floor's top lies at y = 0, and the house covers x from -3 to 3 and z from -1 to 1.
  SceneObject& level_ = Spawn(R"({"components": {"NavMeshSurface": {}}, "children": [
    {"position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [20, 1, 20]}}},
    {"position": [0, 2, 0], "components": {"BoxCollider": {"size": [6, 4, 2]}}}]})");
  SceneObject& walker_ =
      Spawn(R"({"position": [0, 0, -6], "components": {"NavMeshAgent": {"angularSpeed": 720}}})");
  // Members are initialised in the order they are declared, so this has to stay below walker_.
  NavMeshAgent& agent_ = *walker_.GetComponent<NavMeshAgent>();
};

TEST_F(NavigationTest, SamplesTheFloorButNotTheInsideOfASolid) {
  EXPECT_TRUE(Near(*navigation::SamplePosition({5, 0.8, 5}, 1), {5, 0, 5}));
  // The point is 1.2 m above the floor, beyond the reach of 1; the 0.8 m above is within it.
  EXPECT_FALSE(navigation::SamplePosition({5, 1.2, 5}, 1));
  EXPECT_FALSE(navigation::SamplePosition({}, 1));
  // The floor ends at x = 10, but the mesh stops about half a metre short of it.
  EXPECT_NEAR(navigation::FindClosestEdge({8, 0, 0})->x, 9.5, 0.3);
  level_.SetActive(false);
  EXPECT_FALSE(navigation::SamplePosition(kStart, 1000));
  EXPECT_FALSE(agent_.SetDestination(kGoal));
}

TEST_F(NavigationTest, AgentWalksItselfRoundAnObstacle) {
  EXPECT_GT(WalkToGoal(), 3);
  EXPECT_TRUE(Near(walker_.Position(), kGoal, 0.05f));
  EXPECT_GT(walker_.Forward().z, 0.5);
  EXPECT_TRUE(Near(agent_.Velocity(), {}));

  ASSERT_TRUE(agent_.Warp(kStart + kUp));
  EXPECT_TRUE(Near(walker_.Position(), kStart));
  agent_.stoppingDistance = 2;
  WalkToGoal();
  EXPECT_NEAR(glm::distance(walker_.Position(), kGoal), 2, 0.05);
}

TEST_F(NavigationTest, AgentSteersRootMotionRoundAnObstacle) {
  agent_.updatePosition = false;
  agent_.stoppingDistance = 0.1f;
  Animate(walker_, SlideClip("Hips", {}, {}, 0.5f, true, kForward)).RootMotionHandler = {
      this, [this](Vec3 root) {
        walker_.SetPosition(root);
        // With updatePosition off the agent does not move the walker, so it has to be told where
        // the animation took it.
        agent_.SetNextPosition(root);
      }};
  EXPECT_GT(WalkToGoal(), 3);
  EXPECT_TRUE(Near(walker_.Position(), kGoal, 0.2f));
}

TEST_F(NavigationTest, BakedBytesRepeatLoadAndAreRefusedWhenDamaged) {
  const auto& surface = *level_.GetComponent<NavMeshSurface>();
  std::string bytes = BakeNavMesh(surface);
  EXPECT_TRUE(bytes == BakeNavMesh(surface));
  WriteResource("level.navmesh", bytes);
  // The new level has no colliders, so the way round the house can only come from the baked bytes.
  level_.Destroy();
  Spawn(R"({"components": {"NavMeshSurface": {"baked": "level"}}})");
  EXPECT_GT(WalkToGoal(), 3);

  bytes[30] ^= 0x40;
  EXPECT_THROW(NavMesh(bytes, "damaged"), DataError);
}

}  // namespace
}  // namespace engine::testing
