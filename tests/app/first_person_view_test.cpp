#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "foundation/text/format.h"
#include "gameplay/mobs/player_mob_holder.h"
#include "gameplay/scene/camera_view_anchors.h"
#include "support/app/game_test.h"
#include "support/engine/screen_size_name.h"

namespace zavudu::testing {
namespace {

/// The second stage's pistols wave, in one window.
class FirstPersonViewTest : public GameTest,
                            public ::testing::WithParamInterface<engine::ScreenSize> {
 protected:
  FirstPersonViewTest() {
    options_.screen = GetParam();
    engine_->SetScreen(GetParam());
  }
};

// The pistols' hands keep their size in a wide window and shrink in a phone's narrow one, where at
// full size they filled the lower third of the view.
TEST_P(FirstPersonViewTest, ThePistolsHandsShrinkInANarrowWindow) {
  StartAndPlay();
  PlayOnFrom(5);
  engine_->SetScreen(GetParam());
  StepSeconds(1);
  ASSERT_TRUE(Root().TryFindServiceDebug<PlayerMobHolder>()->FirstPersonScene());
  SaveShot(Format("pistols-{0}x{1}", GetParam().width, GetParam().height));
  const auto* rig = engine::FindComponent<PlayerCameraHierarchy>();
  ASSERT_TRUE(rig && rig->PistolsAnchor);
  const float scale = rig->PistolsAnchor->LocalScale().x;
  if (GetParam().width >= GetParam().height)
    EXPECT_FLOAT_EQ(scale, 1);
  else
    EXPECT_LT(scale, 0.75f);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

INSTANTIATE_TEST_SUITE_P(Windows, FirstPersonViewTest, engine::testing::ThreeWindows(),
                         engine::testing::ScreenSizeName());

}  // namespace
}  // namespace zavudu::testing
