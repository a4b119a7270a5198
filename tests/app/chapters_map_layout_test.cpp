#include <string>
#include <utility>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/recycling_list.h"
#include "engine/ui/graphics/mask.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/text/format.h"
#include "shop/header/ui_header_resources_controller.h"
#include "support/app/game_test.h"
#include "support/engine/screen_size_name.h"
#include "ui/battle/chapters/ui_chapters_map.h"
#include "ui/battle/chapters/ui_chapters_map_scroll.h"
#include "ui/framework/widgets/landscape_layout.h"

// The chapters map in an upright phone's window and a landscape one.

namespace zavudu::testing {
namespace {

engine::Rect WorldRect(engine::SceneObject& object) {
  return engine::RectTransform::Of(object).WorldRect();
}

std::string Describe(const engine::Rect& box) {
  return Format("[{0}, {1}] to [{2}, {3}]", box.x, box.y, box.x + box.width, box.y + box.height);
}

class ChaptersMapLayoutTest : public GameTest,
                              public ::testing::WithParamInterface<engine::ScreenSize> {
 protected:
  ChaptersMapLayoutTest() {
    options_.screen = GetParam();
    engine_->SetScreen(GetParam());
  }

  void Shot(const std::string& name) {
    SaveShot(Format("{0}-{1}x{2}", name, GetParam().width, GetParam().height));
  }
};

// The chapters' discs that the map shows, and the hero's portrait over an upper one, stand inside
// the strip of hills; in a landscape window, where the strip was too thin for them and cut the
// portrait's top, with a margin of a twentieth of its height.
TEST_P(ChaptersMapLayoutTest, TheMapsDiscsAndPortraitsStandInsideItsStrip) {
  StartGame();
  ASSERT_TRUE(GiveConsent());
  const auto map = [] { return engine::FindComponent<UIChaptersMapHierarchy>(); };
  ASSERT_TRUE(StepUntil([&] { return map() && map()->Object().ActiveInHierarchy(); }, 1200));
  StepSeconds(2);
  Shot("chapters-map");
  const engine::Rect strip = WorldRect(*map()->mapScroll->Object().Parent());
  EXPECT_GT(strip.height, 0);
  const float margin = LandscapeLayout::IsLandscape() ? strip.height / 20 : 0;
  int discs = 0;
  int portraits = 0;
  for (const auto* cell : engine::FindComponents<UIChaptersMapScrollCellHierarchy>()) {
    if (!cell->stageObject || !cell->stageObject->ActiveInHierarchy()) continue;
    const engine::Rect disc = WorldRect(*cell->stageObject);
    const float middle = disc.x + disc.width / 2;
    if (middle < strip.x || middle > strip.x + strip.width) continue;
    std::vector<std::pair<std::string, engine::Rect>> parts{{"disc", disc}};
    if (cell->heroPortrait && cell->heroPortrait->Object().ActiveInHierarchy()) {
      parts.emplace_back("portrait", WorldRect(cell->heroPortrait->Object()));
      ++portraits;
    }
    ++discs;
    for (const auto& [name, part] : parts) {
      EXPECT_GE(part.y, strip.y + margin)
          << cell->stageLabel->GetText() << "'s " << name << " at " << Describe(part);
      EXPECT_LE(part.y + part.height, strip.y + strip.height - margin)
          << cell->stageLabel->GetText() << "'s " << name << " at " << Describe(part) << " in "
          << Describe(strip);
    }
  }
  EXPECT_GE(discs, 3);
  EXPECT_GE(portraits, 1);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// The stage's title slides in from above without running under the bar of the player's money:
// on every frame of its way in, what is drawn of it stands below the line of its top edge at rest,
// which is below the bar, and at rest it shows whole.
TEST_P(ChaptersMapLayoutTest, TheStagesTitleSlidesInBelowTheMoneyBar) {
  StartGame();
  ASSERT_TRUE(GiveConsent());
  const auto map = [] { return engine::FindComponent<UIChaptersMapHierarchy>(); };
  ASSERT_TRUE(StepUntil([&] { return map() && map()->Object().ActiveInHierarchy(); }, 1200));
  engine::SceneObject& header = map()->headerRect->Object();
  const engine::Mask* clip = header.GetComponentInParent<engine::Mask>();
  ASSERT_TRUE(clip) << "the header is drawn inside a clip";
  const auto top = [](engine::SceneObject& object) {
    const engine::Rect box = WorldRect(object);
    return box.y + box.height;
  };
  bool slid = false;
  for (int frame = 0; frame < 90; ++frame) {
    const auto money = engine::FindComponent<UIHeaderResourcesHierarchy>();
    ASSERT_TRUE(money && money->Container);
    const engine::Rect bar = WorldRect(*money->Container);
    EXPECT_LE(top(clip->Object()), bar.y + 0.5f) << "the clip reaches into the money bar";
    slid |= top(header) > top(clip->Object()) + 1;
    if (frame == 12)
      Shot("chapters-map-title-sliding");
    else
      Step();
  }
  EXPECT_TRUE(slid) << "the header came from above the clip's line";
  EXPECT_NEAR(top(header), top(clip->Object()), 0.5f) << "at rest it shows whole";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

/// Whether `inner` lies within `outer`, to half a pixel.
bool Within(const engine::Rect& inner, const engine::Rect& outer) {
  constexpr float kPixel = 0.5f;
  return inner.x >= outer.x - kPixel && inner.y >= outer.y - kPixel &&
         inner.Max().x <= outer.Max().x + kPixel && inner.Max().y <= outer.Max().y + kPixel;
}

class ChaptersMapTurnTest : public GameTest {
 protected:
  static constexpr engine::ScreenSize kUpright{360, 640};

  ChaptersMapTurnTest() {
    options_.screen = kUpright;
    engine_->SetScreen(kUpright);
  }
};

// The window turns on its side, widens and turns back while the stage's title rests on the map:
// in each window, with no slide between, the title shows whole inside its clip, and the clip ends
// below the bar of the player's money.
TEST_F(ChaptersMapTurnTest, TheStagesTitleAtRestKeepsItsClipAsTheWindowTurns) {
  StartGame();
  ASSERT_TRUE(GiveConsent());
  const auto map = [] { return engine::FindComponent<UIChaptersMapHierarchy>(); };
  ASSERT_TRUE(StepUntil([&] { return map() && map()->Object().ActiveInHierarchy(); }, 1200));
  StepSeconds(2);
  engine::SceneObject& header = map()->headerRect->Object();
  const engine::Mask* clip = header.GetComponentInParent<engine::Mask>();
  ASSERT_TRUE(clip) << "the header is drawn inside a clip";
  const engine::Vec2 rest = engine::RectTransform::Of(header).AnchoredPosition();
  for (const engine::ScreenSize window : {engine::ScreenSize{640, 360}, {1000, 600}, kUpright}) {
    const std::string name = Format("{0}x{1}", window.width, window.height);
    engine_->SetScreen(window);
    for (int frame = 0; frame < 10; ++frame) {
      Step();
      ASSERT_EQ(engine::RectTransform::Of(header).AnchoredPosition(), rest)
          << "the title slid in " << name;
    }
    const engine::Rect title = WorldRect(header);
    const engine::Rect line = WorldRect(clip->Object());
    EXPECT_TRUE(Within(title, line)) << "in " << name << " the title at " << Describe(title)
                                     << " is cut by its clip at " << Describe(line);
    const auto money = engine::FindComponent<UIHeaderResourcesHierarchy>();
    ASSERT_TRUE(money && money->Container);
    const engine::Rect bar = WorldRect(*money->Container);
    EXPECT_LE(line.Max().y, bar.y + 0.5f) << "in " << name << " the clip at " << Describe(line)
                                          << " reaches into the money bar at " << Describe(bar);
    if (window.width != 640) SaveShot("chapters-map-turned-" + name);
  }
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

INSTANTIATE_TEST_SUITE_P(Windows, ChaptersMapLayoutTest, engine::testing::ThreeWindows(),
                         engine::testing::ScreenSizeName());

}  // namespace
}  // namespace zavudu::testing
