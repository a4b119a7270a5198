#include <string>

#include "engine/loop/engine.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "foundation/text/format.h"
#include "services/ads/ad_placeholder_view.h"
#include "shop/ads/tickets_rewarded_button.h"
#include "shop/header/ui_header_resources_controller.h"
#include "support/app/game_test.h"
#include "support/app/wave_result.h"
#include "support/engine/screen_size_name.h"
#include "support/engine/touches.h"
#include "ui/battle/chests/ui_three_chests.h"
#include "ui/battle/money/resource_widget.h"
#include "ui/battle/result/ui_wave_complete.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/views.h"

namespace zavudu::testing {
namespace {

constexpr int32_t kCoins = 2;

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

  /// The coins that the header's bar shows, -1 without it.
  int32_t ShownCoins() {
    const auto ui = Root().TryFindServiceDebug<UIManager>();
    const auto header = ui ? ui->TryGetElement<UIHeaderResourcesController>() : nullptr;
    const auto widget = header ? header->TryGetWidget(kCoins) : nullptr;
    return widget ? widget->CurrentValue() : -1;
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
  EXPECT_TRUE(StepUntil([&] { return AnAdReachable(chests); }, 6))
      << "then, within two seconds more, the other chests answer";
  SaveShot(Format("chest-opened-{0}x{1}", GetParam().width, GetParam().height));
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// The free chest's coins are on the header's counter, on the chests' own screen, before another
// chest's ad takes a tap: the ad hid the counter as it counted them, and the player saw it only
// after the ad, with the next chest's coins on top. At 60 frames a second and at four.
TEST_P(ChestRevealTest, TheFreeChestsCoinsReachTheCounterBeforeAnAdTakesATap) {
  UIThreeChestsHierarchy& chests = WinUpToTheChests();
  const int32_t before = ShownCoins();
  ASSERT_GE(before, 0);
  for (const double frame : {1.0 / 60, 1.0 / 4}) {
    SCOPED_TRACE(Format("frames of {0} s", frame));
    clock_.SetFrameSeconds(frame);
    const size_t index = frame < 0.1 ? 0 : 1;
    const int32_t start = ShownCoins();
    if (index == 0) {
      engine::testing::Tap(*chests.items[0]->freeButton->Button);
    } else {
      engine::testing::Tap(*chests.items[1]->adButton->Button);
      ASSERT_TRUE(StepUntil([] { return engine::FindComponent<AdPlaceholderView>(); }, 300));
      ASSERT_TRUE(StepUntil([] { return !engine::FindComponent<AdPlaceholderView>(); }, 600));
    }
    const int32_t paid = std::stoi(chests.items[index]->count->GetText());
    ASSERT_TRUE(StepUntil([&] { return AnAdReachable(chests); }, 60 * 10));
    EXPECT_EQ(ShownCoins(), start + paid) << "when the next chest's ad answers";
  }
  EXPECT_EQ(ShownCoins(), before + 100 + 250);
  SaveShot(Format("chest-paid-{0}x{1}", GetParam().width, GetParam().height));
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

INSTANTIATE_TEST_SUITE_P(Windows, ChestRevealTest,
                         ::testing::Values(engine::ScreenSize{360, 640},
                                           engine::ScreenSize{1000, 600}),
                         engine::testing::ScreenSizeName());

}  // namespace
}  // namespace zavudu::testing
