#include "core/scene/scene_object_utils.h"

#include "core/scene/scene_object_activator.h"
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

}  // namespace
}  // namespace zavudu
