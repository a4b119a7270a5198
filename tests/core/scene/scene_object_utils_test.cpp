#include "core/scene/scene_object_utils.h"

#include "core/scene/camera_controller.h"
#include "core/scene/scene_object_activator.h"
#include "engine/effects/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "support/core/core_test.h"

namespace zavudu {
namespace {

using namespace SceneObjectUtils;

class SceneObjectUtilsTest : public testing::CoreTest {
 protected:
  SceneObject& mob_ = SceneObject::Create("Orc [Enemy]");
  SceneObject& arm_ = SceneObject::Create("Arm", &mob_);
  SceneObject& gun_ = SceneObject::Create("Gun", &arm_);
  SceneObject& spare_ = SceneObject::Create("Gun_2", &mob_);
};

TEST_F(SceneObjectUtilsTest, SearchesChildrenBeforeGrandchildren) {
  EXPECT_EQ(FindChild(&mob_, "Gun", false), &spare_);
  EXPECT_EQ(FindChild(&mob_, "gUN", true, true), &gun_);
  EXPECT_EQ(GetFullPath(gun_), "Gun/Arm/Orc [Enemy]");
  EXPECT_TRUE(Contains(mob_, gun_) && !Contains(mob_, mob_));
  EXPECT_TRUE(HasTag(mob_, "enemy") && !HasTag(mob_, "Enemy"));
}

TEST_F(SceneObjectUtilsTest, AnActivatorWaitsForApplyAndOwnsItsObject) {
  SceneObjectActivator activator(Duplicate(arm_, false), false);
  EXPECT_EQ(activator.gameObject->Parent(), &mob_);
  activator.SetActive(true);
  EXPECT_TRUE(activator.Dirty() && !activator.gameObject->ActiveSelf());
  activator.Apply();
  EXPECT_TRUE(activator.gameObject->ActiveSelf());
  activator.Dispose();
  SwitchActive(activator.gameObject, true);
  EXPECT_EQ(TakeReports().at(0).data, "Obj is null");
}

TEST_F(SceneObjectUtilsTest, MeasuresActivePartsAndSwitchesFirstColliders) {
  auto& first = gun_.AddComponent<engine::BoxCollider>();
  auto& second = gun_.AddComponent<engine::BoxCollider>();
  second.SetShape({4, 0, 0}, {2, 2, 2});
  spare_.AddComponent<engine::ParticleSystem>();
  EXPECT_FALSE(GetBounds(mob_));
  spare_.SetActive(false);
  EXPECT_NEAR(TryCalculateBounds(mob_)->Size().x, 5.5f, 0.01f);
  SwitchColliders(mob_, false);
  EXPECT_TRUE(!first.Enabled() && second.Enabled());
}

TEST_F(SceneObjectUtilsTest, SwitchingTheCameraOffTwiceKeepsItsMask) {
  mob_.SetTag("MainCamera");
  auto& camera = mob_.AddComponent<engine::Camera>();
  camera.SetCullingMask(5);
  const auto controller = permanent_->shared.AddAlias<CameraController, ICameraController>();
  controller->DisableRender();
  controller->DisableRender();
  EXPECT_EQ(camera.CullingMask(), 0u);
  controller->EnableRender();
  EXPECT_EQ(camera.CullingMask(), 5u);
}

}  // namespace
}  // namespace zavudu
