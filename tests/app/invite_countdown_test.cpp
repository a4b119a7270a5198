#include <string>

#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/input/hit_test.h"
#include "foundation/text/format.h"
#include "meta/invite/ui_invite_views.h"
#include "support/app/game_test.h"
#include "support/app/wave_countdown.h"
#include "support/engine/screen_size_name.h"
#include "support/engine/touches.h"
#include "ui/battle/waves/ui_wave_countdown.h"

// The contracts invitation that follows the second stage's second wave, turned down by its Back.

namespace zavudu::testing {
namespace {

class InviteCountdownTest : public GameTest,
                            public ::testing::WithParamInterface<engine::ScreenSize> {
 protected:
  InviteCountdownTest() {
    options_.screen = GetParam();
    engine_->SetScreen(GetParam());
  }

  /// The invitation's Back, while a finger reaches it.
  static engine::Button* InviteBack() {
    const auto invite = engine::FindComponent<UIContractsInviteHierarchy>();
    if (!invite || !invite->Object().ActiveInHierarchy() || !invite->closeButton) return nullptr;
    engine::Button* back = invite->closeButton->Button.Get();
    return back && engine::TouchPointOf(*back) ? back : nullptr;
  }

  static bool InviteShown() {
    const auto invite = engine::FindComponent<UIContractsInviteHierarchy>();
    return invite && invite->Object().ActiveInHierarchy();
  }
};

// Back closes the invitation, and the next wave counts 3, 2, 1 in view before it plays: no count
// runs behind the invitation, and no bandit fires before the count's end.
TEST_P(InviteCountdownTest, BackClosesTheInvitationAndTheNextWaveCountsDownInView) {
  StartAndPlay();
  ASSERT_NO_FATAL_FAILURE(PlayOnFrom(5));
  engine::Control* claim = KillUntilTheClaim();
  ASSERT_NE(claim, nullptr);
  engine::testing::Tap(*claim);
  ASSERT_TRUE(StepUntil([] { return InviteBack() != nullptr; }, 1800)) << "the invitation";
  EXPECT_EQ(WaveCountdownNumber(), "") << "no count behind the invitation";
  const engine::ScreenSize size = GetParam();
  SaveShot(Format("invite-{0}x{1}", size.width, size.height));
  engine::testing::Tap(*InviteBack());

  ASSERT_TRUE(StepUntil([this] { return !WaveCountdownNumber().empty() || Playing(); }, 1800));
  EXPECT_FALSE(InviteShown()) << "the count shows once the invitation has gone";
  EXPECT_EQ(WaveCountdownNumber(), "3") << "the count shows from its start";
  SaveShot(Format("invite-back-countdown-{0}x{1}", size.width, size.height));
  int frames = 0;
  for (; !WaveCountdownNumber().empty() && frames < 600; ++frames) {
    ASSERT_FALSE(Playing()) << "the wave plays under the count, frame " << frames;
    Step();
  }
  EXPECT_GE(frames, 2 * 60) << "the whole count shows, on the 60 Hz clock";
  EXPECT_TRUE(StepUntil([this] { return Playing(); }, 120));
  TakeReports();
}

INSTANTIATE_TEST_SUITE_P(Windows, InviteCountdownTest, engine::testing::ThreeWindows(),
                         engine::testing::ScreenSizeName());

}  // namespace
}  // namespace zavudu::testing
