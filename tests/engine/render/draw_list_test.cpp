/*
 * Draws two-dimensional shapes from a draw list and reads the colours back from a 100 x 100
 * screen. A test fills the list, Draw renders a frame in which the fixture submits that list as an
 * overlay, and Shows then compares single pixels. The list is not emptied by drawing, so later
 * frames show earlier shapes as well. Each test runs at both the fast and the fine quality.
 */
#include "engine/render/draw_list.h"

#include "support/engine/drawing_test.h"

namespace engine {
namespace {

constexpr Color32 kBlack(0, 0, 0);
constexpr Color32 kWhite(255, 255, 255);
constexpr Color32 kRed(255, 0, 0);
constexpr Color32 kGreen(0, 255, 0);
constexpr Color32 kBlue(0, 0, 255);
constexpr Rect kScreen{0, 0, 100, 100};

class DrawListTest : public testing::DrawingTest, public ::testing::WithParamInterface<GlQuality> {
 protected:
  DrawListTest() : DrawingTest({100, 100}, GetParam()) {
    // Submits the list anew in each frame that collects overlays, so tests only fill it and call
    // Draw.
    Get<Graphics>().CollectingOverlays.Add(this, [this] { Get<Graphics>().SubmitOverlay(list_); });
  }

  DrawList list_;
};

INSTANTIATE_TEST_SUITE_P(Qualities, DrawListTest,
                         ::testing::Values(GlQuality::Fast, GlQuality::Fine));

TEST_P(DrawListTest, StylesAndTexturesShareABatch) {
  const auto solid = [](Color32 color) { return std::make_shared<Texture>(Image(2, 2, color)); };
  list_.AddRect({0, 0, 10, 10}, kWhite, {.texture = solid(kRed)});
  list_.AddRect({10, 0, 10, 10}, kWhite, {.texture = solid(kGreen), .grey = true});
  list_.AddRect({20, 0, 10, 10}, kWhite, {.texture = solid({0, 0, 255, 128})});
  list_.AddRect({30, 0, 10, 10}, kWhite, {.texture = solid(kGreen)});
  // Lies over the right half of the green square before it; added to green, red gives yellow,
  // where plain drawing would leave red.
  list_.AddRect({35, 0, 5, 10}, kRed, {.additive = true});
  Draw();
  // Five rectangles with four textures and differing styles must still go out in one call.
  EXPECT_EQ(Get<Graphics>().LastFrameStats().drawCalls, 1);
  EXPECT_TRUE(Shows({5, 5}, kRed));
  // Grey weighs green at about 0.587, and 0.587 * 255 is about 150.
  EXPECT_TRUE(Shows({15, 5}, {150, 150, 150}));
  EXPECT_TRUE(Shows({25, 5}, {0, 0, 128}));
  EXPECT_TRUE(Shows({37, 5}, {255, 255, 0}));

  // New textures are added after a frame has been drawn, so a set of textures gathered for the
  // first frame must be able to grow.
  list_.AddRect({40, 0, 10, 10}, kWhite, {.texture = solid(kBlue)});
  list_.AddRect({0, 50, 100, 50}, kWhite, {.texture = solid(kGreen)});
  Draw();
  EXPECT_TRUE(Shows({45, 5}, kBlue));
  EXPECT_TRUE(Shows({45, 75}, kGreen));
}

TEST_P(DrawListTest, ATextureIsUprightAndCanBeUpdated) {
  const auto texture = std::make_shared<Texture>(Image(8, 8, kRed));
  list_.AddRect(kScreen, kWhite, {.texture = texture});
  Draw();
  // The list still holds the rectangle, so the next Draw shows the change without adding it again.
  // The patch covers a quarter of the picture and must appear at low x and high y; an upside-down
  // picture would swap the two colours checked below.
  texture->Update(Image(4, 4, kBlue), 0, 0);
  Draw();
  EXPECT_TRUE(Shows({20, 80}, kBlue));
  EXPECT_TRUE(Shows({20, 20}, kRed));
  // The patch would span columns 6 to 9 of a texture 8 wide, so it is refused.
  EXPECT_THROW(texture->Update(Image(4, 4), 6, 0), std::out_of_range);
}

// Shapes between BeginMask and EndMask are not shown; they limit what follows until PopMask.
// EndMask(true) turns the mask round, so here it cuts a hole. Red is left with y below 50 and x in
// 0 to 20 or 40 to 60.
TEST_P(DrawListTest, ClipsAndMasksNest) {
  list_.PushClip({0, 0, 100, 50});
  list_.BeginMask();
  list_.AddRect({0, 0, 60, 100}, kWhite);
  list_.EndMask();
  list_.BeginMask();
  list_.AddRect({20, 0, 20, 100}, kWhite);
  list_.EndMask(true);
  list_.AddRect(kScreen, kRed);
  list_.PopMask();
  // Only the hole has been popped, so green fills x from 0 to 60, including (30, 5), while (70, 5)
  // stays black.
  list_.AddRect({0, 0, 100, 10}, kGreen);
  list_.PopMask();
  list_.PopClip();
  list_.BeginMask();
  list_.AddRect({90, 0, 10, 100}, kWhite);
  list_.EndMask();
  list_.AddRect(kScreen, kBlue);
  list_.PopMask();
  Draw();

  const std::pair<Vec2, Color32> expected[] = {
      {{10, 30}, kRed},   {{30, 30}, kBlack}, {{50, 30}, kRed},  {{70, 30}, kBlack},
      {{10, 70}, kBlack}, {{30, 5}, kGreen},  {{70, 5}, kBlack}, {{95, 70}, kBlue}};
  for (const auto& [point, color] : expected) EXPECT_TRUE(Shows(point, color));
}

TEST_P(DrawListTest, ADistanceFieldHasASharpEdgeAndAnOutline) {
  Image ramp(100, 1);
  // Alpha rises by about 0.01 per pixel. The shape's edge is at 0.5 and the outline of 0.2 reaches
  // out to 0.3, so red starts near x = 30 and green near x = 50; the checks lie 3 pixels to either
  // side.
  for (int x = 0; x < 100; ++x) ramp.At(x, 0) = Color::White().WithAlpha(x / 99.0f);
  list_.AddRect(kScreen, kGreen,
                {.texture = std::make_shared<Texture>(ramp),
                 .field = DistanceField{.outline = 0.2f, .outlineColor = kRed}});
  Draw();
  EXPECT_TRUE(Shows({27, 50}, kBlack));
  EXPECT_TRUE(Shows({33, 50}, kRed));
  EXPECT_TRUE(Shows({47, 50}, kRed));
  EXPECT_TRUE(Shows({53, 50}, kGreen));
}

}  // namespace
}  // namespace engine
