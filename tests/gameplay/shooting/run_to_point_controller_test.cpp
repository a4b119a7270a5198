/*
 * Checks how RunToPointController collects a level's cover points, walks through them and handles
 * the run camera, and how RotateSmooth turns an object. Cover builds a point with its view in the
 * active scene. The controller gathers the points when it is created, so each test builds its
 * points first and asks for the controller afterwards. The controller passes the current point's
 * view on to LevelSceneController, where the tests read it.
 */
#include "gameplay/shooting/run_to_point_controller.h"

#include "core/context/context.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "gameplay/scene/camera_view_anchors.h"
#include "gameplay/scene/cover_config.h"
#include "gameplay/scene/level_scene_controller.h"
#include "gameplay/shooting/rotate_smooth.h"
#include "support/core/core_test.h"

namespace zavudu {
namespace {

class RunToPointControllerTest : public testing::CoreTest {
 protected:
  /// A cover point whose view looks from `z`.
  void Cover(int order, float z) {
    auto& point = engine::SceneObject::Create("Cover" + std::to_string(order));
    auto& view = engine::SceneObject::Create("View", &point);
    auto& forward = engine::SceneObject::Create("Forward", &view);
    // The parents stay at the origin, so `z` is also the world position, and it tells in the
    // checks which point's view applies.
    forward.SetPosition({0, 0, z});
    auto& anchors = view.AddComponent<CameraViewAnchors>();
    anchors.Forward = forward;
    auto& cover = point.AddComponent<CoverConfig>();
    cover.order = order;
    cover.anchors = anchors;
  }

  Ref<Context> level_ = CreateLevelContext();
  // Initialized from level_, which therefore has to stay declared above it.
  Ref<LevelSceneController> scene_ = level_->GetSharedObject<LevelSceneController>();
};

TEST_F(RunToPointControllerTest, PointsGoByOrderAndWrapAround) {
  // Created out of order on purpose: the sorting must come from the `order` field and not from the
  // order of creation.
  Cover(2, 20);
  Cover(0, 0);
  Cover(1, 10);
  const auto run = level_->GetSharedObject<RunToPointController>();
  EXPECT_EQ(scene_->ViewAnchors->Forward->Position().z, 0) << "the first point's view applies";
  std::string order;
  // The controller already stands at Cover0, so the first step gives Cover1, the second Cover2,
  // and the third wraps round to Cover0.
  for (int step = 0; step < 3; ++step) order += run->GetNextPoint()->Object().Name() + " ";
  EXPECT_EQ(order, "Cover1 Cover2 Cover0 ");
}

TEST_F(RunToPointControllerTest, ALevelWithoutPointsStaysIdle) {
  const auto run = level_->GetSharedObject<RunToPointController>();
  EXPECT_TRUE(run->Points().empty());
  // With no points there is nowhere to run to, and the call must simply return.
  run->HandleMob();
}

// The level before may still be unloading its copy of the same scene when the next one starts.
TEST_F(RunToPointControllerTest, OnlyTheActiveScenesPointsCountWhileTheLastSceneUnloads) {
  engine::Scenes& scenes = engine::Get<engine::Scenes>();
  engine::Scene& last = scenes.Active();
  Cover(0, 0);
  Cover(1, 10);
  // New objects go into the active scene, so the two points below land in "Next", while the
  // earlier pair stays in the last scene.
  scenes.SetActive(scenes.Create("Next"));
  Cover(0, 5);
  Cover(1, 15);
  // The unload is not finished when the call returns, so the controller is created while the old
  // points may still exist. It must count two points and not four.
  scenes.UnloadAsync(last);
  const auto run = level_->GetSharedObject<RunToPointController>();
  ASSERT_EQ(run->Points().size(), 2u);
  EXPECT_EQ(scene_->ViewAnchors->Forward->Position().z, 5) << "the next scene's first point";
  // Time for the old scene to go, after which the next point must still be the new scene's, at z
  // 15 and not 10.
  StepSeconds(0.5);
  EXPECT_EQ(run->GetNextPoint()->anchors->Forward->Position().z, 15);
}

TEST_F(RunToPointControllerTest, ThePointsOwnCameraFollowsThePlayerAndGoesWithTheController) {
  Cover(0, 0);
  Cover(1, 10);
  // The camera is a child of the first cover point, which is where the controller finds it.
  auto& own = engine::SceneObject::Create("RunCamera", &*engine::FindObject("Cover0"));
  own.AddComponent<engine::VirtualCamera>();
  const auto run = level_->GetSharedObject<RunToPointController>();
  EXPECT_FALSE(own.ActiveSelf()) << "switched off until a run";
  run->EnableCamera();
  ASSERT_TRUE(run->Camera());
  EXPECT_EQ(run->Camera()->camera.Get(), own.GetComponent<engine::VirtualCamera>());
  EXPECT_TRUE(own.ActiveSelf());
}

TEST_F(RunToPointControllerTest, ATurnTakesItsAngleOverTheSpeed) {
  auto& body = engine::SceneObject::Create("Body");
  // 90 degrees at 180 a second take 0.5 s: about 45 are done after 0.25 s, within a step or so,
  // and by 0.55 s the turn is complete and the component has removed itself.
  body.AddComponent<RotateSmooth>().RotateTo(glm::angleAxis(glm::radians(90.f), engine::kUp));
  StepSeconds(0.25);
  EXPECT_NEAR(body.Euler().y, 45, 3);
  StepSeconds(0.3);
  EXPECT_NEAR(body.Euler().y, 90, 0.01);
  EXPECT_FALSE(body.GetComponent<RotateSmooth>());

  // The target equals the present rotation, so the angle is zero and one step is enough for the
  // component to go.
  body.AddComponent<RotateSmooth>().RotateTo(body.Rotation());
  Step();
  EXPECT_FALSE(body.GetComponent<RotateSmooth>()) << "no turn ends at once";
}

}  // namespace
}  // namespace zavudu
