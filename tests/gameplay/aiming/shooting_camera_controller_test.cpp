/*
 * Checks how a drag turns the player's view, how anchors bound it, and how zoom, window size and
 * settings change the turn. The fixture builds a rig, a camera two units behind it and a holder
 * for the anchors, and hands them to the scene controller. Start places the anchors and then asks
 * the level for the camera controller, which takes its forward yaw and bounds from them. That
 * object is shared by the level, so a test that changes the anchors must remove it before asking
 * again.
 */
#include "gameplay/aiming/shooting_camera_controller.h"

#include "content/settings/settings_item.h"
#include "content/store/content.h"
#include "core/context/context.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene_object.h"
#include "gameplay/scene/camera_view_anchors.h"
#include "gameplay/scene/level_scene_controller.h"
#include "gameplay/settings/main_game_settings.h"
#include "support/content/content_test.h"

namespace zavudu {
namespace {

/// A rig whose view may turn between the bounds that each case gives.
class ShootingCameraControllerTest : public testing::ContentTest {
 protected:
  ShootingCameraControllerTest() {
    auto& rig = engine::SceneObject::Create("Rig");
    auto& eye = engine::SceneObject::Create("Eye", &rig);
    eye.SetLocalPosition({0, 0, -2});
    camera_ = &eye.AddComponent<engine::VirtualCamera>();
    scene_->CameraHierarchy = rig.AddComponent<PlayerCameraHierarchy>();
    scene_->MainVirtualCamera = camera_;
    auto& view = engine::SceneObject::Create("View");
    anchors_ = &view.AddComponent<CameraViewAnchors>();
    scene_->ViewAnchors = anchors_;
  }

  engine::SceneObject& Anchor(engine::Vec3 euler) {
    auto& anchor = engine::SceneObject::Create("Anchor", &anchors_->Object());
    anchor.SetEuler(euler);
    return anchor;
  }

  /// Yaw bounds left and right around a forward yaw; pitch bounds 0 to 30.
  Ref<ShootingCameraController> Start(float left, float right, float forwardYaw) {
    // The anchors must be in place before the controller is asked for, since the first request
    // creates it and later ones return the same object.
    anchors_->Forward = Anchor({0, forwardYaw, 0});
    anchors_->Left = Anchor({0, left, 0});
    anchors_->Right = Anchor({0, right, 0});
    anchors_->Top = Anchor({0, 0, 0});
    anchors_->Bottom = Anchor({30, 0, 0});
    return level_->GetSharedObject<ShootingCameraController>();
  }

  Ref<Context> level_ = CreateLevelContext();
  Ref<LevelSceneController> scene_ = level_->GetSharedObject<LevelSceneController>();
  engine::VirtualCamera* camera_ = nullptr;
  CameraViewAnchors* anchors_ = nullptr;
};

TEST_F(ShootingCameraControllerTest, BoundsThroughZeroUnwrapOnTheTargetsSide) {
  struct Case {
    float forward, left, width;
  };
  // The bounds run from 350 through 0 to 10, 20 degrees in all. Seen from 355 the left bound stays
  // 350 and the range is 350 to 370; seen from 5 it becomes -10 and the range is -10 to 10.
  for (const Case& each : {Case{355, 350, 20}, Case{5, -10, 20}}) {
    const auto camera = Start(350, 10, each.forward);
    EXPECT_NEAR(camera->ViewBounds().x, each.left, 1e-3) << each.forward;
    EXPECT_NEAR(camera->ViewBounds().z, each.width, 1e-3) << each.forward;
    // Without this the second case would get the controller made for the first one's forward yaw.
    level_->shared.Remove<ShootingCameraController>();
  }
}

// The view's bounds take all four anchors: a view that lacks one has none, and turns freely
// rather than being held at the origin.
TEST_F(ShootingCameraControllerTest, AViewWithABoundMissingIsNotClamped) {
  // Walks over pointers to members, so that each round clears a different anchor and leaves the
  // other three.
  for (Ref<engine::SceneObject> CameraViewAnchors::*missing :
       {&CameraViewAnchors::Top, &CameraViewAnchors::Bottom, &CameraViewAnchors::Left,
        &CameraViewAnchors::Right}) {
    // Start fills in all four anchors again, which undoes the previous round's gap; its controller
    // is dropped so that the next one is made with one anchor missing.
    Start(350, 10, 20);
    level_->shared.Remove<ShootingCameraController>();
    (anchors_->*missing).Reset();
    const auto camera = level_->GetSharedObject<ShootingCameraController>();
    EXPECT_NEAR(camera->TargetEuler().y, 20, 1e-3) << "the view keeps its forward yaw";
    camera->Rotate(100, -100);
    EXPECT_GT(camera->TargetEuler().y, 20);
    EXPECT_GT(camera->TargetEuler().x, 0);
    level_->shared.Remove<ShootingCameraController>();
  }
}

TEST_F(ShootingCameraControllerTest, ZoomingInSlowsTheDragAndTheBoundsHold) {
  const auto camera = Start(300, 60, 0);
  EXPECT_EQ(camera_->FieldOfView(), 75);
  camera->Rotate(100, 0);
  // The yaw began at 0, so this is the whole turn of a 100 pixel drag at the widest view.
  const float wide = camera->TargetEuler().y;
  camera->Zoom(15, 1);
  EXPECT_EQ(camera_->FieldOfView(), 15);
  EXPECT_EQ(camera_->Object().LocalPosition().z, 0) << "fully zoomed, the camera sits on the pivot";
  const float before = camera->TargetEuler().y;
  camera->Rotate(100, 0);
  // The turn shrinks with the field of view: 15 over 75 is a fifth.
  EXPECT_NEAR(camera->TargetEuler().y - before, wide / 5, 1e-3);
  // A drag with a negative y raises the pitch; this one is far too long for the range, so it must
  // stop at the bottom anchor's 30.
  camera->Rotate(0, -100000);
  EXPECT_NEAR(camera->TargetEuler().x, 30, 1e-3);
}

// A drag turns the view by the sensitivity over the window's width when it is upright, and in a
// wide window over the width it would have stood upright at its height, down to a 9:16 phone's.
TEST_F(ShootingCameraControllerTest, ADragTurnsAWideWindowAsItsUprightForm) {
  // The upright width is the height squared over the width: 600 * 600 / 1000 = 360 and 720 * 720 /
  // 1280 = 405. For 2000 by 600 that would be 180, so the floor of 600 * 9 / 16 = 337.5 holds
  // instead.
  const struct {
    engine::ScreenSize screen;
    float dragWidth;
  } cases[] = {{{360, 640}, 360},  {{540, 1200}, 540}, {{600, 600}, 600},
               {{1000, 600}, 360}, {{1280, 720}, 405}, {{2000, 600}, 337.5f}};
  const auto camera = Start(300, 60, 0);
  for (const auto& each : cases) {
    SCOPED_TRACE(std::to_string(each.screen.width) + "x" + std::to_string(each.screen.height));
    engine::Engine::Current().SetScreen(each.screen);
    EXPECT_FLOAT_EQ(ShootingCameraController::DragWidth(), each.dragWidth);
    const float before = camera->TargetEuler().y;
    camera->Rotate(10, 0);
    // Ten pixels turn the view by about 2 to 3.3 degrees, and the yaw adds up over the cases to
    // some 16 degrees, well short of the bound at 60, so no clamping distorts a step.
    EXPECT_NEAR(camera->TargetEuler().y - before, 98 * 1.15f * 10 / each.dragWidth, 1e-3);
  }
}

TEST_F(ShootingCameraControllerTest, TheMainSettingsTuneTheViewAndTheDrag) {
  // Measured at once, before any settings are loaded, as the base for the comparison below. The
  // lambda also lets go of its controller before the level is disposed of.
  const float defaultStep = [&] {
    const auto camera = Start(300, 60, 0);
    camera->Rotate(10, 0);
    return camera->TargetEuler().y;
  }();
  level_->Dispose();
  Registry().Add<SettingsItem, ZavuduGameMainSettingsEntry>();
  LoadContent(R"({"settings": [{"ref_id": 1, "id": "FOVBase", "value": "60"},
                               {"ref_id": 2, "id": "cameraSensitivity", "value": "196"}]})");
  level_ = CreateLevelContext();
  // The new level has its own scene controller, so the rig, camera and anchors, which outlive the
  // old level, must be handed over again before Start.
  scene_ = level_->GetSharedObject<LevelSceneController>();
  scene_->CameraHierarchy = camera_->Object().Parent()->GetComponent<PlayerCameraHierarchy>();
  scene_->MainVirtualCamera = camera_;
  scene_->ViewAnchors = anchors_;
  const auto camera = Start(300, 60, 0);
  EXPECT_EQ(camera_->FieldOfView(), 60);
  camera->Rotate(10, 0);
  // 196 is twice the 98 of the drag test above. The base field of view changed from 75 to 60 as
  // well, but unzoomed it does not affect the step.
  EXPECT_NEAR(camera->TargetEuler().y, defaultStep * 2, 1e-3) << "twice the sensitivity";
}

}  // namespace
}  // namespace zavudu
