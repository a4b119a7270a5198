#include "engine/scene/scenes.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/input/hit_test.h"
#include "engine/ui/rect_transform.h"
#include "support/app/game_test.h"
#include "support/engine/touches.h"
#include "ui/battle/chapters/ui_chapters_map.h"
#include "ui/battle/chapters/ui_chapters_map_scroll.h"

// The chapters map in the real game, as a newcomer's finger finds it.

namespace zavudu::testing {
namespace {

class ChaptersMapTapsTest : public GameTest {
 protected:
  static UIChaptersMapScrollCellHierarchy* CellNumbered(const std::string& number) {
    for (auto* cell : engine::FindComponents<UIChaptersMapScrollCellHierarchy>())
      if (cell->stageLabel && cell->stageLabel->GetText() == number) return cell;
    return nullptr;
  }
};

// A hero's portrait stands out over its chapter's disc: a tap on it, as on the disc, selects that
// chapter, which then shows locked.
TEST_F(ChaptersMapTapsTest, ATapOnAChaptersHeroSelectsTheChapter) {
  StartGame();
  ASSERT_TRUE(GiveConsent());
  const auto map = [] { return engine::FindComponent<UIChaptersMapHierarchy>(); };
  ASSERT_TRUE(StepUntil([&] { return map() && map()->Object().ActiveInHierarchy(); }, 1200));
  StepSeconds(2);
  UIChaptersMapScrollCellHierarchy* third = CellNumbered("03");
  ASSERT_TRUE(third && third->heroPortrait && third->heroPortrait->Object().ActiveInHierarchy());
  const engine::Rect face = third->heroPortrait->Rectangle().WorldRect();
  // The upper part of the portrait, clear of the disc.
  const engine::Vec2 point = face.Min() + face.Size() * engine::Vec2(0.5f, 0.8f);
  ASSERT_EQ(engine::ControlAt(point), third->button.Get());
  engine::testing::Tap(point);
  StepSeconds(1);
  EXPECT_EQ(map()->stageNumber->GetText(), "Stage 3");
  EXPECT_TRUE(third->selectionObject->ActiveSelf());
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

}  // namespace
}  // namespace zavudu::testing
