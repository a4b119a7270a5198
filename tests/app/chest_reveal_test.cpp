#include <string>

#include "engine/loop/engine.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "foundation/text/format.h"
#include "services/ads/ad_placeholder_view.h"
#include "shop/ads/tickets_rewarded_button.h"
#include "support/app/game_test.h"
#include "support/app/wave_result.h"
#include "support/engine/screen_size_name.h"
#include "support/engine/touches.h"
#include "ui/battle/chests/ui_three_chests.h"
#include "ui/battle/result/ui_wave_complete.h"
#include "ui/framework/views.h"

namespace zavudu::testing {
namespace {

class ChestRevealTest : public GameTest, public ::testing::WithParamInterface<engine::ScreenSize> {
 protected:
  ChestRevealTest() {
    options_.screen = GetParam();
    engine_->SetScreen(GetParam());
  }

  UIThreeChestsHierarchy& WinUpToTheChests() {
    StartAndPlay();
    for (int level = 0; level < 3; ++level) engine::testing::Tap(*ClaimButton(WinLevel(level)));
    UIWaveCompleteHierarchy& result = WinLevel(3);
    StepSeconds(2);
    return *result.chests;
  }

  static bool AnAdReachable(const UIThreeChestsHierarchy& chests) {
    for (const auto& chest : chests.items)
      if (Reachable(chest->adButton->Button)) return true;
    return false;
  }
};

// In a window that draws three frames a second, the free chest shows its coins within a second and
// a half, and until it does no other chest's ad takes a tap: an ad started then would hide what
// the chest paid.
TEST_P(ChestRevealTest, TheFreeChestShowsItsPayBeforeAnotherChestTakesATap) {
  UIThreeChestsHierarchy& chests = WinUpToTheChests();
  const auto& chest = chests.items[0];
  clock_.SetFrameSeconds(1.0 / 3);
  engine::testing::Tap(*chest->freeButton->Button);
  int frames = 0;
  for (; frames < 5 && !chest->claimedState->ActiveInHierarchy(); ++frames) {
    EXPECT_FALSE(AnAdReachable(chests)) << "frame " << frames;
    if (frames == 0) SaveShot(Format("chest-opening-{0}x{1}", GetParam().width, GetParam().height));
    Step();
  }
  ASSERT_TRUE(chest->claimedState->ActiveInHierarchy()) << "the chest shows what it paid";
  EXPECT_EQ(chest->count->GetText(), "100");
  Step();
  EXPECT_TRUE(AnAdReachable(chests)) << "then the other chests answer";
  SaveShot(Format("chest-opened-{0}x{1}", GetParam().width, GetParam().height));
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

INSTANTIATE_TEST_SUITE_P(Windows, ChestRevealTest,
                         ::testing::Values(engine::ScreenSize{360, 640},
                                           engine::ScreenSize{1000, 600}),
                         engine::testing::ScreenSizeName());

}  // namespace
}  // namespace zavudu::testing
