#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/recycling_list.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/input/hit_test.h"
#include "engine/ui/rect_transform.h"
#include "foundation/text/format.h"
#include "support/app/game_test.h"
#include "support/engine/screen_size_name.h"
#include "ui/battle/chapters/ui_chapter_progress.h"
#include "ui/battle/chapters/ui_chapters_map.h"
#include "ui/framework/system/ui_broadcast_hierarchy.h"
#include "ui/framework/views.h"

namespace zavudu::testing {
namespace {

/// A fresh player's chapters map, in one window.
class QuitHintTest : public GameTest, public ::testing::WithParamInterface<engine::ScreenSize> {
 protected:
  QuitHintTest() {
    options_.screen = GetParam();
    engine_->SetScreen(GetParam());
  }

  static engine::Rect WorldRect(const engine::SceneObject& object) {
    return object.GetComponent<engine::RectTransform>()->WorldRect();
  }

  /// What the words of a centred text cover on the screen.
  static engine::Rect Words(const engine::Text& text) {
    const auto& rect = engine::RectTransform::Of(text.Object());
    const engine::Rect line = rect.WorldRect();
    const float scale = line.width / rect.Size().x;
    const engine::Vec2 size(text.PreferredWidth() * scale, text.PreferredHeight() * scale);
    const engine::Vec2 min = line.Center() - size / 2.0f;
    return {min.x, min.y, size.x, size.y};
  }
};

// The back key's hint that a second press leaves the game waits on the stage's picture, whole on
// its plate, clear of the stage's title, the chapters' strip, the waves and every button, the tab
// bar's too, for as long as it shows, where over the title plate it covered the stage's name, in
// the middle over the whole picture, at the foot over the tab bar and across the strip over a
// chapter's tick and portraits.
TEST_P(QuitHintTest, TheHintOnTheMapWaitsOnTheStagesPictureClearOfItsTitleAndTheTabBar) {
  StartGame();
  ASSERT_TRUE(GiveConsent());
  UIChaptersMapHierarchy* map = nullptr;
  ASSERT_TRUE(StepUntil(
      [&] {
        map = engine::FindComponent<UIChaptersMapHierarchy>();
        return map && map->playButton && map->playButton->Object().ActiveInHierarchy();
      },
      1200));
  StepSeconds(1);
  const auto* notice = engine::FindComponent<UIBroadcastHierarchy>();
  ASSERT_TRUE(notice && notice->EventGroup && notice->Background);
  const engine::SceneObject& plate = *notice->Background->Object().Find("Plate");
  const engine::Rect card = map->infoRect->WorldRect();
  const engine::Rect art = WorldRect(map->chapterArt->Object());
  const engine::Rect waves = WorldRect(map->progress->Object());
  const engine::Rect strip = WorldRect(map->mapScroll->Object());
  const engine::Rect header = map->headerRect->WorldRect();

  PressBack();
  int shown = 0;
  for (int frame = 0; frame < 150; ++frame) {
    Step();
    if (!notice->EventGroup->Object().ActiveInHierarchy() || notice->EventGroup->Alpha() <= 0)
      continue;
    if (++shown == 20) SaveShot(Format("quit-hint-{0}x{1}", GetParam().width, GetParam().height));
    const engine::Rect box = WorldRect(plate);
    const engine::Rect words = Words(*notice->EventText);
    ASSERT_TRUE(box.Contains(words.Min()) && box.Contains(words.Max()))
        << "the words off their plate, frame " << frame;
    ASSERT_TRUE(box.Overlaps(art)) << "off the stage's picture, frame " << frame;
    ASSERT_TRUE(card.Contains(box.Min()) && card.Contains(box.Max()))
        << "off the stage's card, frame " << frame;
    ASSERT_FALSE(box.Overlaps(waves)) << "the waves, frame " << frame;
    ASSERT_FALSE(box.Overlaps(header)) << "the stage's title plate, frame " << frame;
    for (engine::Button* button : engine::FindComponents<engine::Button>())
      ASSERT_FALSE(box.Overlaps(WorldRect(button->Object())) && engine::TouchPointOf(*button))
          << button->Object().Path() << ", frame " << frame;
    ASSERT_FALSE(box.Overlaps(strip)) << "the chapters' strip, frame " << frame;
    ASSERT_GE(box.y, 0) << "frame " << frame;
  }
  EXPECT_GT(shown, 0) << "the hint showed";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

INSTANTIATE_TEST_SUITE_P(Windows, QuitHintTest, engine::testing::ThreeWindows(),
                         engine::testing::ScreenSizeName());

}  // namespace
}  // namespace zavudu::testing
