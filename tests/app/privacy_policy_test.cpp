#include "engine/files/journal.h"
#include "engine/scene/scenes.h"
#include "engine/ui/input/hit_test.h"
#include "support/app/game_test.h"
#include "support/engine/touches.h"
#include "ui/framework/screen_views.h"
#include "ui/framework/windows/ui_game_options_window.h"

namespace zavudu::testing {
namespace {

class PrivacyPolicyTest : public GameTest {};

// The consent screen says that the policy can be read from the options: their button opens it.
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
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

}  // namespace
}  // namespace zavudu::testing
