/*
 * Taps the gear and the options window's controls in the first level and checks the window, the
 * sound setting and the time scale after each step. PlayFirstLevel must run first, as it fills the
 * references that the test and the Window and Sound helpers dereference. The test then tries the
 * gear with the bus locked, opens the window, turns the sound off and closes it, stepping two
 * frames after each tap before looking at the result.
 */
#include <cstdlib>

#include "core/config/compile_constants.h"
#include "engine/backend/offscreen_display.h"
#include "engine/files/files.h"
#include "engine/loop/time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "foundation/text/format.h"
#include "services/settings/game_setting.h"
#include "support/app/game_test.h"
#include "support/engine/touches.h"
#include "ui/framework/actions/actions_bus_controller.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/elements/ui_shooting_controller.h"
#include "ui/framework/screen_views.h"
#include "ui/framework/windows/ui_game_options_window.h"

// The shooting screen's settings button and the options window it opens, in the real game, on a
// phone, a landscape and a tall screen. With ZAVUDU_SHOTS naming a folder, the pictures are kept
// there.

namespace zavudu::testing {
namespace {

class ShootingOptionsTest : public GameTest,
                            public ::testing::WithParamInterface<engine::ScreenSize> {
 protected:
  // The display gets the tested size during construction, before the test body starts the game.
  ShootingOptionsTest() : display_(GetParam()) {}

  /// The first level, looking around, with its button bar shown.
  void PlayFirstLevel() {
    StartGame();
    ASSERT_TRUE(GiveConsent());
    // The manager and the bar may not exist yet, so both are looked up afresh on each check and
    // null means "keep playing".
    ASSERT_TRUE(PlayUntil([this] {
      const auto ui = Root().TryFindServiceDebug<UIManager>();
      const auto bar = ui ? ui->TryGetElement<UIShootingController>() : nullptr;
      return Playing() && bar && bar->IsActive();
    }));
    ui_ = Root().TryFindServiceDebug<UIManager>();
    options_ = ui_->TryGetElement<UIGameOptionsWindow>();
    ASSERT_TRUE(options_);
    // The options window is still hidden at this point, so a search of active objects alone would
    // miss it.
    constexpr auto kInactive = engine::Inactive::Include;
    bar_ = engine::FindComponents<UIShootingHierarchy>(kInactive).at(0);
    window_ = engine::FindComponents<UIGameOptionsWindowHierarchy>(kInactive).at(0);
    ASSERT_TRUE(bar_ && bar_->settingsButton && window_);
  }

  engine::SceneObject& Window() { return window_->Object(); }
  // `state` is the name of a child, "On" or "Off"; the result is dereferenced at once, so the path
  // must match the window's layout.
  engine::SceneObject& Sound(const std::string& state) {
    return *Window().Find("Window/Frame/Content/Sound/" + state);
  }

  // The capture is made on every run and only the writing depends on the variable. A 540 by 960
  // run names its first picture shooting-bar-540x960.png.
  void Draw(const std::string& name) {
    const engine::Image picture = display_.Capture();
    if (const char* folder = std::getenv("ZAVUDU_SHOTS")) {
      engine::WriteFileAtomically(
          Format("{0}/{1}-{2}x{3}.png", folder, name, GetParam().width, GetParam().height),
          picture.ToPng());
    }
  }

  engine::OffscreenDisplay display_;
  Ref<UIManager> ui_;
  Ref<UIGameOptionsWindow> options_;
  Ref<UIShootingHierarchy> bar_;
  Ref<UIGameOptionsWindowHierarchy> window_;
};

TEST_P(ShootingOptionsTest, TheGearOpensTheOptionsUnlessTheBusAllowsOnlyAimingAndTheSwitchesWork) {
  PlayFirstLevel();
  EXPECT_TRUE(bar_->settingsButton->Object().ActiveInHierarchy());
  EXPECT_EQ(bar_->adminButtons->ActiveInHierarchy(), !CompileConstants::RELEASE);
  EXPECT_FALSE(Window().ActiveInHierarchy());
  Draw("shooting-bar");

  const auto bus = Root().TryFindServiceDebug<ActionsBusController>();
  // With all but the aim button locked, the tap on the gear must change nothing. The lock is
  // lifted before the next tap, which has to get through.
  bus->LockAllBut("AIM_BUTTON");
  engine::testing::Tap(*bar_->settingsButton);
  Step(2);
  EXPECT_FALSE(options_->IsActive());
  bus->UnlockAll();

  // Kept before the window stops time, so that the last check compares with the level's own scale
  // instead of assuming 1.
  const float scale = engine::time::Scale();
  engine::testing::Tap(*bar_->settingsButton);
  Step(2);
  ASSERT_TRUE(options_->IsActive());
  EXPECT_TRUE(Window().ActiveInHierarchy());
  EXPECT_EQ(engine::time::Scale(), 0);
  Step(30);
  Draw("game-options");

  const auto settings = Root().TryFindServiceDebug<GameSettingsManager>();
  // Here and after the switch, the second argument is the opposite of the expected value, so a
  // result that merely echoed it would fail.
  ASSERT_TRUE(settings->GetValue("sound_music", false));
  EXPECT_EQ(
      Window().Find("Window/Frame/Content/Sound/Label")->GetComponent<engine::Text>()->GetText(),
      "Sound");
  EXPECT_TRUE(Sound("On").ActiveSelf());
  EXPECT_FALSE(Sound("Off").ActiveSelf());
  // Only the object for the current state is active, so the tap goes to "On", which then gives way
  // to "Off".
  engine::testing::Tap(*Sound("On").GetComponent<engine::Button>());
  Step(2);
  EXPECT_FALSE(settings->GetValue("sound_music", true));
  EXPECT_FALSE(Sound("On").ActiveSelf());
  EXPECT_TRUE(Sound("Off").ActiveSelf());
  Draw("game-options-sound-off");

  engine::testing::Tap(*Window().Find("Window/Frame/Close")->GetComponent<engine::Button>());
  Step(2);
  EXPECT_FALSE(options_->IsActive());
  EXPECT_EQ(engine::time::Scale(), scale);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// Each size plays the level anew, and the size in the picture names keeps one run from overwriting
// another's files.
INSTANTIATE_TEST_SUITE_P(Sizes, ShootingOptionsTest,
                         ::testing::Values(engine::ScreenSize{540, 960},
                                           engine::ScreenSize{960, 540},
                                           engine::ScreenSize{540, 1170}));

}  // namespace
}  // namespace zavudu::testing
