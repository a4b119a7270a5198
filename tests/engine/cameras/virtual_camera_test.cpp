/*
 * Checks how a CameraBrain picks and blends virtual cameras, and how a LookAtConstraint turns its
 * object, by stepping small scenes spawned from JSON and comparing positions and directions.
 */
#include "engine/cameras/camera_brain.h"
#include "engine/render/camera.h"
#include "support/engine/engine_test.h"
#include "support/engine/motion.h"
#include "support/engine/near.h"

namespace engine::testing {
namespace {

using VirtualCameraTest = EngineTest;

TEST_F(VirtualCameraTest, BrainCutsToTheFirstAndBlendsToTheNewestAndBack) {
  SceneObject& eye = Spawn(R"({"components": {"Camera": {}, "CameraBrain": {}}})");
  Spawn(R"({"position": [0, 2, 0], "components": {"VirtualCamera": {"fieldOfView": 70}}})");
  // Although newer, this camera loses to the one without a priority, so here the larger number
  // ranks behind.
  Spawn(R"({"position": [9, 9, 9], "components": {"VirtualCamera": {"priority": 1}}})");
  Step();
  EXPECT_TRUE(Near(eye.Position(), {0, 2, 0}));

  SceneObject& chase = Spawn(R"({"children": [{"name": "Target", "position": [10, 2, 0]},
    {"components": {"VirtualCamera": {"fieldOfView": 30, "follow": "../Target",
      "followOffset": [-4, 0, 0], "lookAt": "../Target"}}}]})");
  StepSeconds(1);
  // The follow camera sits at 10 - 4 = 6 on x. Halfway through the blend the eye is at 3, and its
  // field of view halfway from 70 to 30, at 50.
  EXPECT_TRUE(Near(eye.Position(), {3, 2, 0}));
  EXPECT_NEAR(eye.GetComponent<Camera>()->FieldOfView(), 50, 0.01);
  StepSeconds(1.1);
  EXPECT_TRUE(Near(eye.Forward(), kRight));

  chase.Destroy();
  eye.GetComponent<CameraBrain>()->SetDefaultBlendTime(0.5f);
  // Half of the 0.5 second blend back, so x is again midway between 6 and 0.
  StepSeconds(0.25);
  EXPECT_TRUE(Near(eye.Position(), {3, 2, 0}));
}

TEST_F(VirtualCameraTest, ConstraintKeepsLookingAtItsSource) {
  SceneObject& root = Spawn(R"({"children": [{"name": "Target"}, {"name": "Turret",
    "components": {"LookAtConstraint": {"sources": [{"object": "../Target"}]}}}]})");
  // Moved after spawning, so the constraint has to follow its source during the step.
  root.Find("Target")->SetPosition({-3, 0, 0});
  Step();
  EXPECT_TRUE(Near(root.Find("Turret")->Forward(), -kRight));
}

}  // namespace
}  // namespace engine::testing
