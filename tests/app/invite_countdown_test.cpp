#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/input/hit_test.h"
#include "foundation/text/format.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/shooting/shooting_events.h"
#include "gameplay/stats/stat_model.h"
#include "meta/invite/ui_invite_views.h"
#include "support/app/game_test.h"
#include "support/app/wave_countdown.h"
#include "support/engine/screen_size_name.h"
#include "support/engine/touches.h"
#include "ui/battle/waves/ui_wave_countdown.h"

// The contracts invitation that follows the second stage's second wave, turned down by its Back
// or by the back key, on a smooth clock and on a slow phone's.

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

  /// The hero's health in the level there is; -1 between levels.
  float Health() {
    const auto mobs = Root().TryFindServiceDebug<MobsManager>();
    const PlayerMobController* player = mobs ? mobs->Player() : nullptr;
    return player && player->Health() ? player->Health()->Value() : -1;
  }

  void PressTheBackKey() {
    engine::Input& input = engine::Get<engine::Input>();
    input.SetKey(engine::Key::Escape, true);
    Step();
    input.SetKey(engine::Key::Escape, false);
  }

  /// Wins the second stage's second wave, claims it and turns the invitation down (by the key or by
  /// its Back) on frames of `frameSeconds`: nothing of the next wave runs behind the invitation,
  /// and the next wave counts 3, 2, 1 in view before it plays, with no bandit firing before the
  /// count's end (after a won wave they fire as soon as it plays).
  void TurnTheInvitationDown(bool byKey, double frameSeconds) {
    StartAndPlay();
    ASSERT_NO_FATAL_FAILURE(PlayOnFrom(5));
    int shots = 0;
    auto counter = Root().events.Subscribe<EnemyShotEvent>(this, [&] { ++shots; });
    engine::Control* claim = KillUntilTheClaim();
    ASSERT_NE(claim, nullptr);
    clock_.SetFrameSeconds(frameSeconds);
    const auto frames = [&](double seconds) { return static_cast<int>(seconds / frameSeconds); };
    engine::testing::Tap(*claim);
    ASSERT_TRUE(StepUntil([] { return InviteBack() != nullptr; }, frames(30))) << "the invitation";
    const float health = Health();
    shots = 0;
    for (int frame = 0; frame < frames(5); ++frame) {
      ASSERT_TRUE(InviteShown());
      ASSERT_EQ(WaveCountdownNumber(), "") << "no count behind the invitation, frame " << frame;
      ASSERT_FALSE(Playing()) << "no wave behind the invitation, frame " << frame;
      Step();
    }
    EXPECT_EQ(shots, 0) << "no bandit fires behind the invitation";
    EXPECT_EQ(Health(), health);
    const engine::ScreenSize size = GetParam();
    SaveShot(Format("invite-{0}x{1}", size.width, size.height));
    byKey ? PressTheBackKey() : engine::testing::Tap(*InviteBack());

    ASSERT_TRUE(
        StepUntil([this] { return !WaveCountdownNumber().empty() || Playing(); }, frames(30)));
    EXPECT_FALSE(InviteShown()) << "the count shows once the invitation has gone";
    EXPECT_EQ(WaveCountdownNumber(), "3") << "the count shows from its start";
    SaveShot(Format("invite-back-countdown-{0}x{1}", size.width, size.height));
    std::vector<std::string> numbers;
    for (int frame = 0; !WaveCountdownNumber().empty() && frame < frames(10); ++frame) {
      ASSERT_FALSE(Playing()) << "the wave plays under the count, frame " << frame;
      if (numbers.empty() || numbers.back() != WaveCountdownNumber())
        numbers.push_back(WaveCountdownNumber());
      Step();
    }
    EXPECT_THAT(numbers, ::testing::ElementsAre("3", "2", "1")) << "the whole count shows";
    EXPECT_EQ(shots, 0) << "no bandit fires before the count's end";
    EXPECT_TRUE(StepUntil([this] { return Playing(); }, frames(2)));
    counter.Dispose();
    TakeReports();
  }
};

TEST_P(InviteCountdownTest, BackClosesTheInvitationAndTheNextWaveCountsDownInView) {
  TurnTheInvitationDown(false, 1.0 / 60);
}

// As a phone that draws four frames a second, answered by the back key.
TEST_P(InviteCountdownTest, OnSlowFramesTheBackKeyLeavesTheNextWaveToItsCount) {
  TurnTheInvitationDown(true, 0.25);
}

INSTANTIATE_TEST_SUITE_P(Windows, InviteCountdownTest, engine::testing::ThreeWindows(),
                         engine::testing::ScreenSizeName());

}  // namespace
}  // namespace zavudu::testing
