#include "engine/files/journal.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/input/hit_test.h"
#include "meta/social/ui_social_links_views.h"
#include "support/app/game_test.h"
#include "support/engine/touches.h"
#include "ui/framework/screen_views.h"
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

}  // namespace
}  // namespace zavudu::testing
