#include <string>

#include "engine/loop/engine.h"
#include "engine/loop/time.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/input/hit_test.h"
#include "foundation/text/format.h"
#include "gameplay/states/game_state_manager.h"
#include "support/app/game_test.h"
#include "support/app/wave_countdown.h"
#include "support/engine/screen_size_name.h"
#include "support/engine/touches.h"
#include "ui/battle/waves/ui_wave_countdown.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/screen_views.h"
#include "ui/framework/ui_names.h"

// The countdown before a wave, in a phone's window and the desktop's wide one.

namespace zavudu::testing {
namespace {

class CountdownPauseTest : public GameTest,
                           public ::testing::WithParamInterface<engine::ScreenSize> {
 protected:
  CountdownPauseTest() {
    options_.screen = GetParam();
    engine_->SetScreen(GetParam());
  }

  Ref<UIElementController> Options() {
    return Root().TryFindServiceDebug<UIManager>()->TryGetElement(UiUiElement::GameOptionsWindow);
  }

  static bool GearReachable() {
    const auto shooting = engine::FindComponent<UIShootingHierarchy>();
    const Ref<engine::Button>& gear = shooting ? shooting->settingsButton : nullptr;
    return gear && gear->IsUsable() && engine::TouchPointOf(*gear);
  }

  /// Wins the wave in play and declines the boost, up to the next wave's countdown.
  void WinUpToTheCountdown() {
    const Ref<GameStateManager> states = Permanent()->GetSharedObject<GameStateManager>();
    states->SetEnd(EndScreenType::WinCampaign);
    states->SetProgress(LevelProgress::EndScreen);
    ASSERT_TRUE(StepUntil([&] { return ResultClaim() != nullptr; }, 600));
    StepSeconds(1);
    engine::testing::Tap(*ResultClaim());
    ASSERT_TRUE(PlayUntil([&] { return !WaveCountdownNumber().empty(); }, 1200));
  }
};

// No button of the countdown's screen opens the options, and the back key is dropped: the count
// runs to its end in view. Should the options open over it, the count stands with the battle
// behind them, and goes on from where it stood once they close.
TEST_P(CountdownPauseTest, TheCountRunsInViewAndStandsBehindTheOptions) {
  StartAndPlay();
  ASSERT_NO_FATAL_FAILURE(WinUpToTheCountdown());
  StepSeconds(0.3);
  EXPECT_EQ(WaveCountdownNumber(), "3");
  PressBack();
  EXPECT_FALSE(Options()->IsActive()) << "the press was dropped";
  EXPECT_EQ(WaveCountdownNumber(), "2") << "the count goes on";
  for (int frame = 0; !WaveCountdownNumber().empty(); ++frame, Step())
    ASSERT_FALSE(GearReachable()) << "frame " << frame;
  ASSERT_TRUE(StepUntil([&] { return Playing(); }, 60));

  ASSERT_NO_FATAL_FAILURE(WinUpToTheCountdown());
  Options()->SetActive(true);
  StepSeconds(5);
  SaveShot(Format("countdown-under-options-{0}x{1}", GetParam().width, GetParam().height));
  EXPECT_EQ(WaveCountdownNumber(), "3") << "the count stands behind the options";
  PressBack();
  EXPECT_FALSE(Options()->IsActive());
  EXPECT_EQ(engine::time::Scale(), 1);
  EXPECT_EQ(WaveCountdownNumber(), "3") << "and goes on from where it stood";
  ASSERT_TRUE(StepUntil([&] { return WaveCountdownNumber() == "1"; }, 120));
  ASSERT_TRUE(StepUntil([&] { return WaveCountdownNumber().empty(); }, 60));
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

INSTANTIATE_TEST_SUITE_P(Windows, CountdownPauseTest,
                         ::testing::Values(engine::ScreenSize{360, 640},
                                           engine::ScreenSize{1000, 600}),
                         engine::testing::ScreenSizeName());

}  // namespace
}  // namespace zavudu::testing
