#include <string>

#include "engine/input/input.h"
#include "engine/loop/engine.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "foundation/text/format.h"
#include "services/ads/ad_placeholder_view.h"
#include "services/ads/desktop_ad_driver.h"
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
constexpr int32_t kGems = 3;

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

  /// The amount of a currency that the header's bar shows, -1 without its widget.
  int32_t Shown(int32_t money) {
    const auto ui = Root().TryFindServiceDebug<UIManager>();
    const auto header = ui ? ui->TryGetElement<UIHeaderResourcesController>() : nullptr;
    const auto widget = header ? header->TryGetWidget(money) : nullptr;
    return widget ? widget->CurrentValue() : -1;
  }

  static bool AdCovers() {
    const auto* ad = engine::FindComponent<AdPlaceholderView>();
    return ad && ad->Object().ActiveInHierarchy();
  }

  static bool Opened(const UIThreeChestsItemHierarchy& chest) {
    return chest.claimedState->ActiveInHierarchy() || chest.animatedObject->ActiveInHierarchy();
  }

  /// Taps the chest's ad and steps until the ad covers the screen; answers what the header showed
  /// of `money` on the last frame before it did. A picture `shot` is taken 0.4 s into the wait.
  int32_t TapTheAdUntilItCovers(const UIThreeChestsItemHierarchy& chest, int32_t money,
                                const std::string& shot) {
    engine::Input& input = engine::Get<engine::Input>();
    input.PressTouch(0, *engine::TouchPointOf(*chest.adButton->Button));
    Step();
    int32_t shown = Shown(money);
    input.ReleaseTouch(0);
    Step();
    for (int frame = 0; frame < 600 && !AdCovers(); ++frame) {
      EXPECT_FALSE(Opened(chest)) << "the chest opened before its ad";
      if (frame == static_cast<int>(0.4 / clock_.FrameSeconds())) SaveShot(shot);
      shown = Shown(money);
      Step();
    }
    return shown;
  }

  /// Steps while the ad covers the screen, the chest shut under it; answers the seconds it stood.
  double WatchTheAd(const UIThreeChestsItemHierarchy& chest) {
    double covered = 0;
    for (int frame = 0; frame < 2000 && AdCovers(); ++frame) {
      EXPECT_FALSE(Opened(chest)) << "the chest opened under its ad, " << covered << " s in";
      Step();
      covered += clock_.FrameSeconds();
    }
    return covered;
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

// A tap on the next chest's ad as soon as the chests answer, while the opened chest's coins still
// fly and count up on the header's counter, is taken, and its ad waits for them: on the frame
// before the ad covers the screen the counter shows what every chest opened so far paid, where the
// ad hid the count and the counter jumped by both chests after it. The ad then stands for its whole
// time over the chest, which opens only once it has gone. At 60 frames a second and at four.
TEST_P(ChestRevealTest, TheNextChestsAdWaitsUntilTheOpenedChestsPayIsCounted) {
  UIThreeChestsHierarchy& chests = WinUpToTheChests();
  int32_t coins = Shown(kCoins);
  const int32_t gems = Shown(kGems);
  ASSERT_GE(coins, 0);
  ASSERT_GE(gems, 0);
  engine::testing::Tap(*chests.items[0]->freeButton->Button);
  coins += 100;
  for (const size_t index : {1, 2}) {
    const double frame = index == 1 ? 1.0 / 60 : 1.0 / 4;
    SCOPED_TRACE(Format("chest {0}, frames of {1} s", index + 1, frame));
    clock_.SetFrameSeconds(frame);
    const UIThreeChestsItemHierarchy& chest = *chests.items[index];
    ASSERT_TRUE(StepUntil([&] { return Reachable(chest.adButton->Button); }, 60 * 3));
    EXPECT_LT(Shown(kCoins), coins) << "the last chest's coins are still to count up";
    const std::string shot =
        Format("chest-ad-waits-{0}-{1}x{2}", index + 1, GetParam().width, GetParam().height);
    EXPECT_EQ(TapTheAdUntilItCovers(chest, kCoins, shot), coins) << "on the frame before the ad";
    EXPECT_GE(WatchTheAd(chest) + frame,
              DesktopAdDriver::kAdDuration + DesktopAdDriver::kEndSeconds);
    ASSERT_TRUE(StepUntil([&] { return chest.claimedState->ActiveInHierarchy(); }, 60 * 3));
    if (index == 1) coins += std::stoi(chest.count->GetText());
  }
  const int32_t best = std::stoi(chests.items[2]->count->GetText());
  EXPECT_TRUE(StepUntil([&] { return Shown(kGems) == gems + best; }, 60 * 4))
      << "the third chest's gems reach the counter";
  EXPECT_EQ(Shown(kCoins), coins);
  SaveShot(Format("chests-paid-{0}x{1}", GetParam().width, GetParam().height));
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

INSTANTIATE_TEST_SUITE_P(Windows, ChestRevealTest,
                         ::testing::Values(engine::ScreenSize{360, 640},
                                           engine::ScreenSize{1000, 600}),
                         engine::testing::ScreenSizeName());

}  // namespace
}  // namespace zavudu::testing
