/*
 * Checks where rectangles, lines, columns and grids place their children, with expected boxes
 * worked out by hand. Each test shows a canvas from a JSON description, may change it, and
 * compares boxes given as x, y, width and height from the bottom left, in units of a 1080 x 1920
 * reference. Object positions are in screen pixels instead, half as many on the usual screen.
 * Changes to a layout are followed by a step or an explicit rebuild before its boxes are read.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/layout/layouts.h"
#include "support/engine/near.h"
#include "ui_test.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using LayoutTest = UiTest;

TEST_F(LayoutTest, AuthoredRectanglesLandWhereTheySay) {
  // Margins go left, bottom, right, top: 1080 - 10 - 30 = 1040 wide and 1920 - 20 - 40 = 1860
  // high. Without a pivot of its own a rectangle lies inside its anchor's corner or edge, while a
  // pivot of 0.5 at the top lets half of it stick out: 1920 - 50 = 1870.
  const std::pair<const char*, std::vector<int>> cases[] = {
      {R"({})", {0, 0, 1080, 1920}},
      {R"({"size": [200, 100]})", {440, 910, 200, 100}},
      {R"({"margin": [10, 20, 30, 40]})", {10, 20, 1040, 1860}},
      {R"({"anchor": "TopRight", "size": 80, "offset": [-10, -20]})", {990, 1820, 80, 80}},
      {R"({"anchor": "BottomEdge", "size": [0, 200], "margin": 40})", {40, 0, 1000, 200}},
      {R"({"anchor": "Top", "pivot": 0.5, "size": 100})", {490, 1870, 100, 100}},
      {R"({"anchor": [0.5, 0, 1, 0.25]})", {540, 0, 540, 480}}};
  for (const auto& [fields, box] : cases) {
    Show(std::string(R"({"children": [{"name": "It", "components": {"RectTransform": )") + fields +
         "}}]}");
    EXPECT_EQ(BoxOf("It"), box) << fields;
  }
}

TEST_F(LayoutTest, TheReferenceFitsWideAndTallScreens) {
  Show(
      R"({"name": "Corner", "components": {"RectTransform": {"anchor": "TopRight", "pivot": 1}}})");
  // The scale is the smaller of the two ratios, so the whole reference fits: 960 / 1920 = 0.5
  // against 1920 / 1080 for the wide screen, and 1 against 1.25 for the tall one.
  for (const auto& [screen, scale] :
       {std::pair<ScreenSize, float>{{1920, 960}, 0.5f}, {{1080, 2400}, 1}}) {
    engine_->SetScreen(screen);
    Step();
    EXPECT_EQ(The<Canvas>(".").ScaleFactor(), scale);
    EXPECT_TRUE(Near(root_->Find("Corner")->Position(), Vec3(screen.width, screen.height, 0)));
  }
}

TEST_F(LayoutTest, PositionAndAnchoredPositionAgreeThroughMovesClonesAndNewParents) {
  Show(R"({"name": "Box", "components": {"RectTransform": {"anchor": "BottomLeft", "size": 400}},
           "children": [{"name": "Icon", "components": {"RectTransform": {"anchor": "TopRight"}}}]})");
  auto& icon = The<RectTransform>("Icon");
  icon.Object().SetPosition({150, 100, 0});
  // The box's top right corner is at pixel (200, 200), so the icon is (-50, -100) pixels from its
  // anchor, twice that in units.
  EXPECT_EQ(icon.AnchoredPosition(), Vec2(-100, -200));
  The<RectTransform>("Box").SetWidth(600);
  EXPECT_TRUE(Near(icon.Object().Position(), {250, 100, 0}));
  // A clone keeps the anchored offset, not the place: 540 - 50 = 490 and 960 - 100 = 860 from the
  // canvas's corner.
  EXPECT_TRUE(Near(Instantiate(icon, root_.Get()).Object().Position(), {490, 860, 0}));
  icon.Object().SetParent(root_.Get(), Keep::World);
  EXPECT_TRUE(Near(icon.Object().Position(), {250, 100, 0}));
  // Keeping the world position has to change the offset instead: (250 - 540) * 2 = -580 and (100 -
  // 960) * 2 = -1720.
  EXPECT_EQ(icon.AnchoredPosition(), Vec2(-580, -1720));
}

TEST_F(LayoutTest, GivingAPlainGroupAWidgetLeavesItsChildrenInPlace) {
  Show(
      R"({"name": "Group", "children": [{"name": "It", "components": {"RectTransform": {"anchor": "TopLeft"}}}]})");
  // The widget gives the group a rectangle, which then becomes what the child is anchored to; it
  // must fill the canvas or the child would shift.
  root_->Find("Group")->AddComponent<CanvasGroup>();
  EXPECT_THAT(BoxOf("It"), ElementsAre(0, 1820, 100, 100));
}

TEST_F(LayoutTest, ALineSharesItsSpareLengthAndSkipsHiddenChildren) {
  Show(R"({"components": {"RectTransform": {"anchor": "BottomLeft", "size": [500, 200]},
                          "HorizontalLayout": {"padding": 10, "spacing": 20}},
           "children": [{"name": "A", "components": {"RectTransform": {"size": 100}}},
                        {"name": "B", "components": {"LayoutElement": {"flexible": 1}}}]})");
  EXPECT_THAT(BoxOf("A"), ElementsAre(10, 50, 100, 100));
  // B gets what is left of 500 after two paddings, A and one gap: 500 - 20 - 100 - 20 = 360. With
  // A hidden its gap goes as well, leaving 480.
  EXPECT_THAT(BoxOf("B"), ElementsAre(130, 10, 360, 180));
  root_->Find("A")->SetActive(false);
  Step();
  EXPECT_THAT(BoxOf("B"), ElementsAre(10, 10, 480, 180));
}

// Flexible children with a maximum length share the line up to it and leave the rest empty, the
// line aligned as filled: a magazine's row of rounds, whole for a short magazine and narrowed for a
// long belt, whichever was shown before.
TEST_F(LayoutTest, AFlexibleChildTakesItsShareUpToItsMaximumLength) {
  std::string rounds;
  for (int i = 0; i < 5; ++i)
    rounds += std::string(i ? "," : "") + R"({"name": "R)" + std::to_string(i) +
              R"(", "components": {"LayoutElement": {"flexible": 1, "maxLength": 80}}})";
  Show(R"({"components": {"RectTransform": {"anchor": "BottomLeft", "size": [320, 100]},
                          "HorizontalLayout": {"spacing": 10, "align": "Center"}},
           "children": [)" +
       rounds + "]}");
  EXPECT_THAT(BoxOf("R0"), ElementsAre(0, 0, 56, 100)) << "(320 - 40) / 5";
  EXPECT_THAT(BoxOf("R4"), ElementsAre(264, 0, 56, 100));
  // An equal share would now be (320 - 10) / 2 = 155, so the maximum applies; the two take 170 and
  // the spare 150 is split between both ends.
  for (const char* hidden : {"R2", "R3", "R4"}) root_->Find(hidden)->SetActive(false);
  Step();
  EXPECT_THAT(BoxOf("R0"), ElementsAre(75, 0, 80, 100)) << "80 each, centred";
  EXPECT_THAT(BoxOf("R1"), ElementsAre(165, 0, 80, 100));
  root_->Find("R4")->SetActive(true);
  Step();
  EXPECT_THAT(BoxOf("R0"), ElementsAre(30, 0, 80, 100)) << "three of 80 with two gaps in 320";
}

TEST_F(LayoutTest, AColumnGrowsWithItsWrappedTextEvenWhileHidden) {
  Show(R"({"name": "Column", "active": false,
           "components": {"RectTransform": {"size": [300, 0]}, "VerticalLayout": {"padding": 10, "fit": "Height"}},
           "children": [{"name": "Words", "components": {"Text": {"size": 50, "wrap": true, "fit": "Height"}}}]})");
  The<Text>("Words").SetText("Three rather lengthy");
  // A hidden column is laid out on request, without a step. Three wrapped lines of 60 and two
  // paddings of 10 make it 200 high.
  RebuildLayout(*root_->Find("Column"));
  EXPECT_NEAR(The<RectTransform>("Column").Height(), 3 * 60 + 20, 0.01);
  EXPECT_THAT(BoxOf("Words"), ElementsAre(400, 870, 280, 180));
}

TEST_F(LayoutTest, AGridFillsRowsOrColumnsAndLetsAChildBeTweenedAway) {
  Show(
      R"({"name": "Grid", "components": {"RectTransform": {"anchor": "BottomLeft", "size": [220, 0]},
                                          "GridLayout": {"spacing": 20, "fit": "Height", "align": "TopLeft"}},
           "children": [{"components": {"UiImage": {}}}, {"name": "Second", "components": {"UiImage": {}}},
                        {"components": {"UiImage": {}}}]})");
  // Two cells of 100 and a gap fill the width of 220, so the third image starts a lower row and
  // lifts this one to 120.
  EXPECT_THAT(BoxOf("Second"), ElementsAre(120, 120, 100, 100));
  The<GridLayout>("Grid").SetFixedRows(3);
  Step();
  // With three rows fixed, the images fill one column of 340, the second standing at 340 - 100 -
  // 20 - 100 = 120.
  EXPECT_THAT(BoxOf("Second"), ElementsAre(0, 120, 100, 100));
  auto& second = The<RectTransform>("Second");
  second.SetAnchoredPosition(second.AnchoredPosition() + Vec2(50, 0));
  InvalidateLayout();
  Step();
  // A new layout pass must not pull back a child that was moved by hand, or a tween on it would be
  // undone.
  EXPECT_THAT(BoxOf("Second"), ElementsAre(50, 120, 100, 100));
}

}  // namespace
}  // namespace engine::testing
