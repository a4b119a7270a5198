/*
 * Checks the temporary cameras that look at a boss or a point: where they stand, what they follow,
 * and that disposing of the handle takes their objects away. The fixture supplies what the code
 * under test looks up, a camera resource and a main camera at z -10, from which the direction of
 * the offset can be told.
 */
#include "gameplay/aiming/look_at_camera_utils.h"

#include "core/context/context.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "gameplay/scene/level_scene_controller.h"
#include "support/core/core_test.h"

namespace zavudu {
namespace {

class LookAtCameraUtilsTest : public testing::CoreTest {
 protected:
  LookAtCameraUtilsTest() {
    // The tests search for the name inside the resource, "ExitCamera", not for the file's name.
    WriteResource(
        "WantedExitVirtualCamera.object.json",
        R"({"name": "ExitCamera", "components": {"VirtualCamera": {"followOffset": [0, 0, 0]}}})");
    auto& eye = engine::SceneObject::Create("Eye");
    eye.SetPosition({0, 0, -10});
    level_->GetSharedObject<LevelSceneController>()->MainCamera =
        eye.AddComponent<engine::Camera>();
  }

  Ref<Context> level_ = CreateLevelContext();
};

TEST_F(LookAtCameraUtilsTest, TheBossExitViewStandsBackTowardsThePlayerAndUp) {
  auto& boss = engine::SceneObject::Create("Boss");
  const auto handle = LookAtCameraUtils::LookAt(&boss, *level_, 1, false);
  ASSERT_TRUE(handle && handle->camera);
  EXPECT_EQ(handle->camera->Follow().Get(), &boss);
  // The boss is at the origin and the eye at z -10, so -8 leads from the boss towards the eye, and
  // 3 is height.
  EXPECT_EQ(*handle->camera->FollowOffset(), engine::Vec3(0, 3, -8));
  handle->Dispose();
  // A frame runs before the search, so the removal need not be complete when Dispose returns.
  Step();
  EXPECT_EQ(engine::FindObject("ExitCamera"), nullptr);
}

TEST_F(LookAtCameraUtilsTest, APointGetsATemporaryTargetThatGoesWithTheHandle) {
  const auto handle = LookAtCameraUtils::LookAt(engine::Vec3(0, 0, 5), *level_, 2, true);
  ASSERT_TRUE(handle->temp);
  EXPECT_EQ(*handle->camera->FollowOffset(), engine::Vec3(0, 0, -17));
  handle->Dispose();
  Step();
  EXPECT_EQ(engine::FindObject("temp"), nullptr);
  EXPECT_EQ(LookAtCameraUtils::LookAt(nullptr, *level_, 0, false), nullptr);
}

}  // namespace
}  // namespace zavudu
