#include <algorithm>
#include <cstdlib>

#include "engine/backend/offscreen_display.h"
#include "engine/files/files.h"
#include "engine/files/journal.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/input/hit_test.h"
#include "meta/social/ui_social_links_views.h"
#include "support/app/game_test.h"
#include "support/engine/touches.h"
#include "ui/framework/screen_views.h"
#include "ui/framework/system/ui_broadcast_hierarchy.h"
#include "ui/framework/windows/ui_game_options_window.h"

namespace zavudu::testing {
namespace {

class PrivacyPolicyTest : public GameTest {
 protected:
  /// True while a text on screen reads `text`.
  static bool OnScreen(const std::string& text) {
    for (engine::Text* each : engine::FindComponents<engine::Text>())
      if (each->GetText() == text && each->Object().ActiveInHierarchy()) return true;
    return false;
  }
};

// The consent screen says that the policy can be read from the options: their button opens it, and
// a notice says that it opened outside the game. So do the links under it.
TEST_F(PrivacyPolicyTest, TheOptionsButtonOpensThePrivacyPolicy) {
  StartAndPlay();
  const auto bar = engine::FindComponent<UIShootingHierarchy>();
  ASSERT_TRUE(bar && bar->settingsButton && engine::TouchPointOf(*bar->settingsButton));
  engine::testing::Tap(*bar->settingsButton);
  UIGameOptionsWindowHierarchy* options = nullptr;
  ASSERT_TRUE(StepUntil([&] {
    options = engine::FindComponent<UIGameOptionsWindowHierarchy>();
    return options && options->privacyPolicyButton &&
           engine::TouchPointOf(*options->privacyPolicyButton->Button);
  }));
  engine::testing::Tap(*options->privacyPolicyButton->Button);
  EXPECT_NE(
      engine::Get<engine::Journal>().Read().find("browser: https://example.com/zavudu/privacy"),
      std::string::npos);
  Step(2);
  EXPECT_TRUE(OnScreen("The page opened in your browser")) << "the player is told";
  SaveShot("options-page-opened");
  StepSeconds(4);
  int links = 0;
  for (UISocialNetworkLinkHierarchy* link :
       engine::FindComponents<UISocialNetworkLinkHierarchy>()) {
    if (!link->button || !engine::TouchPointOf(*link->button)) continue;
    ++links;
    engine::testing::Tap(*link->button);
    Step(2);
    EXPECT_TRUE(OnScreen("The page opened in your browser")) << link->Object().Path();
    StepSeconds(4);
  }
  EXPECT_EQ(links, 3) << "news, clips and chat";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

/// The same options, drawn: the notice that the policy's button raises lands over that button.
class OptionsNoticeTest : public PrivacyPolicyTest {
 protected:
  OptionsNoticeTest() { display_.SetDrawing(false); }

  /// The colour of the pixel at a point given in pixels from the bottom left.
  static engine::Color32 Pixel(const engine::Image& picture, engine::Vec2 point) {
    return picture.At(static_cast<int>(point.x), picture.height - 1 - static_cast<int>(point.y));
  }

  static int Difference(engine::Color32 a, engine::Color32 b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
  }

  engine::OffscreenDisplay display_{{540, 960}};
};

// The notice is drawn over the window that raised it, on a plate that hides what lies under it,
// so the button it covers for a moment does not show through its words.
TEST_F(OptionsNoticeTest, TheNoticeHidesTheButtonItCovers) {
  StartAndPlay();
  const auto bar = engine::FindComponent<UIShootingHierarchy>();
  ASSERT_TRUE(bar && bar->settingsButton && engine::TouchPointOf(*bar->settingsButton));
  engine::testing::Tap(*bar->settingsButton);
  UIGameOptionsWindowHierarchy* options = nullptr;
  ASSERT_TRUE(StepUntil([&] {
    options = engine::FindComponent<UIGameOptionsWindowHierarchy>();
    return options && options->privacyPolicyButton &&
           engine::TouchPointOf(*options->privacyPolicyButton->Button);
  }));
  engine::testing::Tap(*options->privacyPolicyButton->Button);
  const auto notice = engine::FindComponent<UIBroadcastHierarchy>();
  ASSERT_TRUE(notice && notice->EventGroup && notice->Background);
  // Fully faded in and grown to its size.
  StepSeconds(0.5f);
  ASSERT_TRUE(notice->EventGroup->Object().ActiveInHierarchy());
  ASSERT_EQ(notice->EventGroup->Alpha(), 1);
  const engine::Image picture = display_.Capture();
  if (const char* folder = std::getenv("ZAVUDU_SHOTS"))
    engine::WriteFileAtomically(std::string(folder) + "/options-notice.png", picture.ToPng());

  const engine::Rect plate = notice->Background->Object()
                                 .Find("Plate")
                                 ->GetComponent<engine::RectTransform>()
                                 ->WorldRect();
  const engine::Rect button =
      options->privacyPolicyButton->Object().GetComponent<engine::RectTransform>()->WorldRect();
  // A line of the plate above the words, which crosses the button and the window beside it.
  const float line = plate.y + plate.height * 0.88f;
  ASSERT_GT(line, button.y);
  ASSERT_LT(line, button.y + button.height) << "the notice lies over the button";
  ASSERT_LT(plate.x + 40, button.x) << "and reaches past it";
  const engine::Color32 overButton = Pixel(picture, {button.Center().x, line});
  const engine::Color32 beside = Pixel(picture, {(plate.x + 20 + button.x) / 2, line});
  EXPECT_LE(Difference(overButton, beside), 2) << "nothing shows through the plate";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

}  // namespace
}  // namespace zavudu::testing
