#include "engine/backend/offscreen_display.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/input/hit_test.h"
#include "engine/ui/rect_transform.h"
#include "support/app/game_test.h"
#include "support/engine/screen_size_name.h"
#include "ui/framework/consent/gdpr_controller.h"
#include "ui/framework/system/notice_places.h"
#include "ui/framework/system/ui_broadcast_hierarchy.h"

namespace zavudu::testing {
namespace {

/// The consent screen of a fresh start, in a small phone's window, a larger one and a wide one.
class ConsentNoticeTest : public GameTest,
                          public ::testing::WithParamInterface<engine::ScreenSize> {
 protected:
  ConsentNoticeTest() : display_(GetParam()) { display_.SetDrawing(false); }

  static engine::Rect WorldRect(const engine::SceneObject& object) {
    return object.GetComponent<engine::RectTransform>()->WorldRect();
  }

  engine::OffscreenDisplay display_;
};

// The back key's warning on the consent screen, whose card stands over the whole height, keeps off
// the card's title and its buttons for as long as it shows, and stays on the screen.
TEST_P(ConsentNoticeTest, TheBackKeysWarningHidesNeitherTheTitleNorAButton) {
  StartGame();
  ASSERT_TRUE(StepUntil([] { return engine::FindComponent<UIGDPRHierarchy>() != nullptr; }, 900));
  const auto* title = engine::FindComponent<UIKeptClearOfNotices>();
  ASSERT_NE(title, nullptr) << "the consent's title keeps notices off";
  const auto* notice = engine::FindComponent<UIBroadcastHierarchy>();
  ASSERT_TRUE(notice && notice->EventGroup && notice->Background);
  const engine::SceneObject& plate = *notice->Background->Object().Find("Plate");
  const engine::Rect screen{0, 0, static_cast<float>(GetParam().width),
                            static_cast<float>(GetParam().height)};

  PressBack();
  int shown = 0;
  for (int frame = 0; frame < 240; ++frame) {
    Step();
    if (!notice->EventGroup->Object().ActiveInHierarchy() || notice->EventGroup->Alpha() <= 0)
      continue;
    ++shown;
    const engine::Rect box = WorldRect(plate);
    ASSERT_FALSE(box.Overlaps(WorldRect(title->Object()))) << "frame " << frame;
    for (engine::Button* button : engine::FindComponents<engine::Button>()) {
      ASSERT_FALSE(engine::TouchPointOf(*button) && box.Overlaps(WorldRect(button->Object())))
          << button->Object().Path() << " at frame " << frame;
    }
    ASSERT_TRUE(box.y >= screen.y && box.y + box.height <= screen.height) << "frame " << frame;
  }
  EXPECT_GT(shown, 0) << "the warning showed";
  EXPECT_FALSE(GDPRController::Accepted());
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

INSTANTIATE_TEST_SUITE_P(Windows, ConsentNoticeTest, engine::testing::ThreeWindows(),
                         engine::testing::ScreenSizeName());

}  // namespace
}  // namespace zavudu::testing
