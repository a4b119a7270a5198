#include "gameplay/scene/camera_fov_synchronizer.h"

#include "engine/cameras/virtual_camera.h"
#include "engine/render/camera.h"
#include "engine/scene/component_catalog.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "gameplay/scene/register_scene.h"
#include "support/engine/engine_test.h"

namespace zavudu {
namespace {

/// The player's rig with a second camera on the main one that draws over it, as hands would be;
/// beside it a synchronizer with no target and one on an object without a camera.
constexpr const char* kRig = R"({"children": [
  {"name": "PlayerCamera", "children": [
    {"name": "VirtualCamera", "components": {"VirtualCamera": {"fieldOfView": 55}}},
    {"name": "MainCamera", "tag": "MainCamera",
     "components": {"Camera": {"fieldOfView": 55}, "CameraBrain": {"defaultBlendTime": 0.6}},
     "children": [{"name": "HandsCamera", "components": {
       "Camera": {"fieldOfView": 40, "clear": "Depth", "depth": 1},
       "CameraFOVSynchronizer": {"targetCamera": ".."}}}]},
    {"name": "Pivot", "components": {"CameraFOVSynchronizer": {"targetCamera": "../MainCamera"}}}]},
  {"name": "LooseCamera", "components": {"Camera": {"fieldOfView": 40}, "CameraFOVSynchronizer": {}}}
]})";

class CameraFOVSynchronizerTest : public engine::testing::EngineTest {
 protected:
  CameraFOVSynchronizerTest() {
    RegisterSceneComponents(engine::Get<engine::ComponentCatalog>());
    WriteResource("rig.scene.json", kRig);
    engine::Scene& scene = engine::Get<engine::Scenes>().Load("rig", engine::LoadMode::Single);
    engine::SceneObject& root = *scene.Roots().at(0);
    eye_ = root.Find("VirtualCamera")->GetComponent<engine::VirtualCamera>();
    main_ = root.Find("MainCamera")->GetComponent<engine::Camera>();
    hands_ = root.Find("HandsCamera")->GetComponent<engine::Camera>();
    loose_ = scene.Roots().at(1)->GetComponent<engine::Camera>();
  }

  /// One frame with the virtual camera at `fieldOfView`, as the scope's zoom sets it.
  void ZoomTo(float fieldOfView) {
    eye_->SetFieldOfView(fieldOfView);
    Step();
  }

  engine::VirtualCamera* eye_ = nullptr;
  engine::Camera* main_ = nullptr;
  engine::Camera* hands_ = nullptr;
  engine::Camera* loose_ = nullptr;
};

// The overlay takes the main camera's field of view on the very frame that the brain gives it, in
// and out of the scope, so that the two never draw different zooms. Without a target, or without a
// camera of its own, a synchronizer leaves everything as it was and reports nothing.
TEST_F(CameraFOVSynchronizerTest, TheOverlayZoomsInStepWithTheMainCamera) {
  Step();
  EXPECT_EQ(hands_->FieldOfView(), 55) << "its own 40 differs from the main camera's";
  for (float fieldOfView = 55; fieldOfView >= 15; fieldOfView -= 2.5f) {
    ZoomTo(fieldOfView);
    ASSERT_EQ(main_->FieldOfView(), fieldOfView);
    ASSERT_EQ(hands_->FieldOfView(), fieldOfView) << "lagged on the way in";
  }
  for (float fieldOfView = 15; fieldOfView <= 55; fieldOfView += 5) {
    ZoomTo(fieldOfView);
    ASSERT_EQ(hands_->FieldOfView(), main_->FieldOfView()) << "lagged on the way out";
  }
  EXPECT_EQ(loose_->FieldOfView(), 40);
}

// A target that goes leaves the overlay at the last zoom it was given; a disabled synchronizer
// copies nothing until it is enabled again.
TEST_F(CameraFOVSynchronizerTest, ADisabledSynchronizerOrAGoneTargetLeavesTheOverlayAlone) {
  Step();
  auto* synchronizer = hands_->Object().GetComponent<CameraFOVSynchronizer>();
  synchronizer->SetEnabled(false);
  ZoomTo(20);
  EXPECT_EQ(hands_->FieldOfView(), 55);
  synchronizer->SetEnabled(true);
  Step();
  EXPECT_EQ(hands_->FieldOfView(), 20);

  main_->Destroy();
  ZoomTo(30);
  EXPECT_FALSE(synchronizer->targetCamera);
  EXPECT_EQ(hands_->FieldOfView(), 20);
}

}  // namespace
}  // namespace zavudu
