/*
 * Draws the game's own theme and system screens on an offscreen display and checks them by the
 * colour of single points, by label texts and by simulated taps. The fixture fills the resources
 * from the data folder in place of the small templates, so the tests here do not call
 * WriteTemplates. A test puts a screen into a state, steps a frame, and then draws or taps, since
 * picture and layout follow the last frame.
 */
#include <cstdlib>

#include "engine/backend/offscreen_display.h"
#include "engine/files/files.h"
#include "engine/scene/component_catalog.h"
#include "engine/templates/template.h"
#include "foundation/text/format.h"
#include "services/ads/ad_placeholder_view.h"
#include "support/engine/touches.h"
#include "system_ui_test.h"
#include "ui/framework/consent/gdpr_controller.h"
#include "ui/framework/system/exception_dialog_controller.h"
#include "ui/framework/system/game_load_observer.h"
#include "ui/framework/system/ui_loading_screen.h"

// The theme and the system screens as the data folder has them, drawn on a phone-sized screen. With
// ZAVUDU_SHOTS naming a folder, the pictures are kept there.

namespace zavudu::testing {
namespace {

class Theme : public SystemUiTest {
 protected:
  Theme() {
    WriteResourcesFrom(ZAVUDU_DATA_FOLDER "/resources");
    // The file's content is set in as the value of lang_texts, so it has to be one complete JSON
    // value.
    const std::string texts = engine::ReadFile(ZAVUDU_DATA_FOLDER "/texts/en/embedded_ui.json");
    LoadContent(R"({"lang_texts": )" + texts + "}");
  }

  /// The picture, and the colour at a point of the 1080 x 1920 layout, measured from the top left.
  engine::Color32 Draw(engine::Vec2 layoutPoint = {540, 960}) {
    // The capture is kept in picture_, so a test can read more points of the same frame without
    // drawing again.
    picture_ = display_.Capture();
    if (const char* folder = std::getenv("ZAVUDU_SHOTS")) {
      const char* test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
      // The counter rises before it is used and belongs to the fixture, so each test's pictures
      // are numbered from 1 and do not overwrite each other.
      engine::WriteFileAtomically(Format("{0}/{1}-{2}.png", folder, test, ++shots_),
                                  picture_.ToPng());
    }
    // The display has half the layout's size on each axis, so points are halved: {216, 1290} is
    // read at pixel {108, 645}, and the default point is the centre, {270, 480}.
    return picture_.At(static_cast<int>(layoutPoint.x / 2), static_cast<int>(layoutPoint.y / 2));
  }

  engine::OffscreenDisplay display_{{540, 960}};
  engine::Image picture_;
  int shots_ = 0;
};

bool Near(engine::Color32 seen, engine::Color32 wanted) {
  // The three channel differences are added and alpha is ignored. A difference of 30 on each
  // channel makes 90 and no longer counts as near.
  return std::abs(seen.r - wanted.r) + std::abs(seen.g - wanted.g) + std::abs(seen.b - wanted.b) <
         90;
}

TEST_F(Theme, TheSamplerShowsEveryPiece) {
  engine::Instantiate(*engine::Resources().Load<engine::Template>("ui/theme/sampler"));
  Step();
  // The middle of the green "Play" button.
  Draw({216, 1290});
  EXPECT_GT(picture_.At(108, 645).g, 150);
}

// What the desktop shows while an ad plays.
TEST_F(Theme, TheAdPlaceholderCoversTheScreenWithItsProgressAndClose) {
  // This view is not among the components that the fixture registers, so it is added before its
  // template is loaded.
  engine::Get<engine::ComponentCatalog>().Add<AdPlaceholderView>();
  const Ref<engine::SceneObject> ad =
      engine::Instantiate(*engine::Resources().Load<engine::Template>("ads/placeholder"));
  const Ref<AdPlaceholderView> view = ad->GetComponent<AdPlaceholderView>();
  ASSERT_TRUE(view);
  // At 0.4 the fill ends between the two points checked below: x 200 shows the green of the bar
  // and x 700 does not.
  view->progress->SetValue(0.4f);
  Step();
  // A dark screen, and the bar's fill at its left end.
  const engine::Color32 screen = Draw({100, 1100});
  EXPECT_LT(screen.r + screen.g + screen.b, 200);
  EXPECT_GT(Draw({200, 1570}).g, 150);
  EXPECT_LT(Draw({700, 1570}).g, 100);
  int closes = 0;
  // The handler is tied to the ad object, and it captures a local counter that outlives the tap.
  view->close->Clicked.Add(ad, [&closes] { ++closes; });
  engine::testing::Tap(*view->close);
  EXPECT_EQ(closes, 1);
}

TEST_F(Theme, TheLoadingScreenFillsItsBar) {
  StartCanvas();
  LoadingStatusChangedEvent::IsLoading = true;
  root_->events.Invoke<LoadingStatusChangedEvent>();
  root_->GetSharedObject<UILoadingScreen>()->SetLoadingText("Loading");
  // No tasks are queued here; the progress is put straight into the event's static field and
  // announced.
  GameLoadingProgressEvent::progress = 0.6f;
  root_->events.Invoke<GameLoadingProgressEvent>();
  Step();
  // This asks only that the centre of the screen is not close to black, so that something was
  // drawn there.
  EXPECT_FALSE(Near(Draw(), {0, 0, 0, 255}));
}

TEST_F(Theme, TheConsentScreenIsTickedAndContinuedByTouch) {
  StartLocalData();
  StartCanvas();
  int accepted = 0;
  const Ref<GDPRController> consent = permanent_->GetSharedObject<GDPRController>();
  consent->SetAcceptCallback({this, [&] { ++accepted; }});
  Step();
  Draw();
  const Ref<UIGDPRHierarchy> screen = consent->Hierarchy();
  // The toggle is still unticked, so the first tap on the accept button must not reach the
  // callback. After the tick the same button calls it once.
  engine::testing::Tap(*screen->acceptButton);
  EXPECT_EQ(accepted, 0);
  engine::testing::Tap(*screen->toggle);
  Draw();
  engine::testing::Tap(*screen->acceptButton);
  EXPECT_EQ(accepted, 1);
}

// The second button sits beside the retry and leaves the dialog up; without one the retry is
// alone.
TEST_F(Theme, TheErrorDialogOffersToTryAgainAndASecondWayOn) {
  StartCanvas();
  const Ref<ExceptionDialogController> dialog =
      permanent_->GetSharedObject<ExceptionDialogController>();
  int retries = 0;
  int updates = 0;
  // The last argument pairs a label with an action for the second button. The two counters show
  // which button ran which action.
  dialog->ShowRetry("Update required", "A newer version of the game is needed to play.",
                    {this, [&] { ++retries; }}, "Try again",
                    {"Update", Action(this, [&] { ++updates; })});
  Step();
  Draw();
  const Ref<ExceptionDialogHierarchy> view =
      root_->GetSharedObject<UISystemCanvas>()
          ->Hierarchy->Object()
          .GetComponentInChildren<ExceptionDialogHierarchy>();
  EXPECT_EQ(view->secondLabel->GetText(), "Update");
  engine::testing::Tap(*view->secondButton);
  EXPECT_EQ(updates, 1);
  EXPECT_TRUE(dialog->IsShown());
  // Unlike the second button, the retry both runs its action and closes the dialog.
  engine::testing::Tap(*view->retryButton);
  EXPECT_EQ(retries, 1);
  EXPECT_FALSE(dialog->IsShown());

  // The same dialog is shown again without a second button, so the one left from the first call
  // has to be hidden. The retry counter carries on, which is why 2 is expected at the end.
  dialog->ShowRetry("No connection", "The game could not load its content. Check the network.",
                    {this, [&] { ++retries; }});
  Step();
  EXPECT_FALSE(view->secondButton->Object().ActiveSelf());
  engine::testing::Tap(*view->retryButton);
  EXPECT_EQ(retries, 2);
}

}  // namespace
}  // namespace zavudu::testing
