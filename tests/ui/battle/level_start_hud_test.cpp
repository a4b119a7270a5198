/*
 * Plays the real game up to its first level and checks that the start HUD outlasts idle time and
 * goes away once the player aims. PlayFirstLevel brings the game there and closes a dialog that
 * may lie over the screen. The test body then holds a touch on the aim button, waits for the
 * aiming controller to report it, and follows the static HudStateChanged::current together with
 * the visibility of the views.
 */
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/input/hit_test.h"
#include "gameplay/aiming/player_aiming_controller.h"
#include "support/app/game_test.h"
#include "support/engine/touches.h"
#include "ui/battle/waves/ui_level_start_widgets.h"
#include "ui/battle/waves/ui_levels_progress.h"
#include "ui/framework/hud_state_changed.h"
#include "ui/framework/screen_views.h"
#include "ui/framework/system/exception_dialog_controller.h"

// The real game opens each level on its start HUD: the chapter's levels and the hint to aim, with
// the aim button at hand. The first aim leaves it for good.

namespace zavudu::testing {
namespace {

constexpr int32_t kLevelStart = 8;

class LevelStartHud : public GameTest {
 protected:
  void PlayFirstLevel() {
    StartGame();
    ASSERT_TRUE(GiveConsent());
    ASSERT_TRUE(PlayUntil([this] { return Playing() && HudStateChanged::current == kLevelStart; }));
    // The missing atlas may be reported but need not be: with no reports the loop passes, and a
    // report under another title fails the test.
    for (const ExceptionArgs& report : TakeReports())
      EXPECT_EQ(report.title, "No bundle for the sprite atlas") << report.ToString();
    Step();
    if (const auto dialog = engine::FindComponent<ExceptionDialogHierarchy>()) {
      engine::testing::Tap(*dialog->closeButton);
      Step(20);
    }
  }

  static bool Shown(const Ref<UIBaseHierarchy>& view) {
    return view && view->Object().ActiveInHierarchy();
  }
};

TEST_F(LevelStartHud, TheLevelOpensOnItsProgressAndTheFirstAimLeavesIt) {
  PlayFirstLevel();
  const auto progress = engine::FindComponent<UILevelsProgressHierarchy>();
  const auto start = engine::FindComponent<UILevelStartWidgetsHierarchy>();
  const auto aim = engine::FindComponent<UIAimButtonHierarchy>();
  ASSERT_TRUE(Shown(progress));
  ASSERT_TRUE(Shown(start));
  EXPECT_EQ(start->tapAimLabel->GetText(),
            "In hand: Ranger rifle\nDrag to look, hold to aim, let go to fire\nOut of the scope, "
            "cover keeps you safe");
  ASSERT_TRUE(aim && aim->Button && engine::TouchPointOf(*aim->Button));
  // Waiting keeps it.
  StepSeconds(2);
  EXPECT_EQ(HudStateChanged::current, kLevelStart);

  engine::Input& input = engine::Get<engine::Input>();
  input.PressTouch(0, *engine::TouchPointOf(*aim->Button));
  // A touch may take some frames to become aiming, so this polls, and it allows for the controller
  // not being there yet.
  ASSERT_TRUE(StepUntil([this] {
    const auto aiming = Root().TryFindServiceDebug<PlayerAimingController>();
    return aiming && aiming->IsAiming();
  }));
  Step(5);
  EXPECT_NE(HudStateChanged::current, kLevelStart);
  EXPECT_FALSE(Shown(progress));
  // Letting go ends the hold; a second later the state is 3 and the start views are still hidden,
  // so the release does not bring them back.
  input.ReleaseTouch(0);
  StepSeconds(1);
  EXPECT_EQ(HudStateChanged::current, 3);
  EXPECT_FALSE(Shown(progress));
  EXPECT_FALSE(Shown(start));
}

}  // namespace
}  // namespace zavudu::testing
