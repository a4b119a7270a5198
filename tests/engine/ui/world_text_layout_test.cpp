#include "engine/ui/graphics/world_text_layout.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace engine::testing {
namespace {

// Boxes of 100 x 40 pixels from the bottom left; each given way to keeps 10 pixels off.
struct SpreadCase {
  const char* what;
  std::vector<Rect> boxes;
  std::vector<Rect> keepClear;
  std::optional<ScreenOpening> opening;
  std::vector<Vec2> moves;
  std::optional<Rect> screen = std::nullopt;
};

class SpreadApartTest : public ::testing::TestWithParam<SpreadCase> {};

TEST_P(SpreadApartTest, MovesEachBoxByTheLeastThatClearsIt) {
  const SpreadCase& spread = GetParam();
  const TextRoom room{
      .screen = spread.screen, .keepClear = spread.keepClear, .opening = spread.opening};
  const std::vector<Vec2> moves = SpreadApart(spread.boxes, room);
  ASSERT_EQ(moves.size(), spread.moves.size());
  for (size_t at = 0; at < moves.size(); ++at) {
    EXPECT_NEAR(moves[at].x, spread.moves[at].x, 1) << spread.what << ", box " << at;
    EXPECT_NEAR(moves[at].y, spread.moves[at].y, 1) << spread.what << ", box " << at;
  }
}

const ScreenOpening kLens{.centre = {500, 500}, .clear = 200, .shut = 240};

INSTANTIATE_TEST_SUITE_P(
    Texts, SpreadApartTest,
    ::testing::Values(
        SpreadCase{
            "apart already stay", {{0, 0, 100, 40}, {200, 0, 100, 40}}, {}, {}, {{0, 0}, {0, 0}}},
        SpreadCase{"the later gives way upwards, the nearer side",
                   {{0, 0, 100, 40}, {30, 10, 100, 40}},
                   {},
                   {},
                   {{0, 0}, {0, 40}}},
        SpreadCase{"and downwards when that is nearer",
                   {{0, 100, 100, 40}, {30, 70, 100, 40}},
                   {},
                   {},
                   {{0, 0}, {0, -20}}},
        SpreadCase{"a third clears both",
                   {{0, 0, 100, 40}, {0, 0, 100, 40}, {0, 0, 100, 40}},
                   {},
                   {},
                   {{0, 0}, {0, 50}, {0, -50}}},
        SpreadCase{"a kept-clear box by the rim sends it down, not out",
                   {{450, 620, 100, 40}},
                   {{400, 640, 200, 50}},
                   kLens,
                   {{0, -30}}},
        SpreadCase{"a third of a burst gives way below, a fourth beside",
                   {{0, 0, 100, 40}, {0, 0, 100, 40}, {0, 0, 100, 40}, {0, 0, 100, 40}},
                   {},
                   {},
                   {{0, 0}, {0, 50}, {0, -50}, {-110, 0}}},
        // A column would bury what was hit: past one slot every way, the newest stays on its spot,
        // to be drawn over the older.
        SpreadCase{"a burst fills the slots around its spot, then stays on it",
                   {{0, 0, 100, 40},
                    {0, 0, 100, 40},
                    {0, 0, 100, 40},
                    {0, 0, 100, 40},
                    {0, 0, 100, 40},
                    {0, 0, 100, 40}},
                   {},
                   {},
                   {{0, 0}, {0, 50}, {0, -50}, {-110, 0}, {110, 0}, {0, 0}}},
        SpreadCase{"a box past the screen's edge comes whole inside it",
                   {{330, 200, 100, 40}, {-20, -10, 100, 40}},
                   {},
                   {},
                   {{-78, 0}, {28, 18}},
                   Rect{8, 8, 344, 624}},
        // The header's panels, say a counter's card, are left clear even far from the hit, but
        // never by leaving the screen.
        SpreadCase{"a panel sends a box out from under it, the nearer way that stays on the screen",
                   {{20, 480, 100, 40}},
                   {{10, 440, 120, 190}},
                   {},
                   {{0, -90}},
                   Rect{8, 8, 344, 624}},
        SpreadCase{"and the burst around it gives way to the panel too",
                   {{20, 380, 100, 40}, {20, 380, 100, 40}},
                   {{10, 440, 120, 190}},
                   {},
                   {{0, 0}, {0, -50}},
                   Rect{8, 8, 344, 624}}));

// Past the slots around a burst's spot, the newest stands over the oldest, which goes first: only
// the texts that a later one covers are dropped.
TEST(CoveredByLater, DropsOnlyTheTextsThatANewerOneStandsOver) {
  const std::vector<Rect> burst(6, Rect{0, 0, 100, 40});
  const std::vector<Vec2> moves = SpreadApart(burst, {});
  EXPECT_EQ(CoveredByLater(burst, moves),
            (std::vector<bool>{true, false, false, false, false, false}));
  const std::vector<Rect> apart{{0, 0, 100, 40}, {200, 0, 100, 40}};
  EXPECT_EQ(CoveredByLater(apart, std::vector<Vec2>(2, Vec2(0))), (std::vector<bool>(2, false)));
}

// The numbers over one target give no way to one another: each newer stands on its own spot, over
// the older that it hides, while a text of another source still gives way to them all.
TEST(SpreadApart, TextsOfOneSourceStandOverOneAnother) {
  const std::vector<Rect> hits(3, Rect{0, 0, 100, 40});
  const std::vector<uintptr_t> one{7, 7, 7};
  const std::vector<Vec2> moves = SpreadApart(hits, {}, one);
  EXPECT_EQ(moves, std::vector<Vec2>(3, Vec2(0)));
  EXPECT_EQ(CoveredByLater(hits, moves), (std::vector<bool>{true, true, false}));
  const std::vector<uintptr_t> two{7, 8, 7};
  EXPECT_EQ(SpreadApart(hits, {}, two), (std::vector<Vec2>{{0, 0}, {0, 50}, {0, 0}}))
      << "the other target's number gives way; the first's newer stands over its older";
}

// A box that reaches past the lens's rim comes whole inside it, by little more than it reached
// out; one larger than the lens stands on its middle.
TEST(SpreadApart, BringsABoxWholeInsideTheLens) {
  const Rect out{450, 680, 100, 40};
  const Vec2 move = SpreadApart(std::vector{out}, {.opening = kLens}).front();
  const Rect in{out.x + move.x, out.y + move.y, out.width, out.height};
  for (const Vec2& corner : {in.Min(), in.Max(), Vec2(in.x, in.Max().y), Vec2(in.Max().x, in.y)})
    EXPECT_LE(glm::distance(corner, kLens.centre), kLens.clear);
  // Its top must come down to 693.6 for its corners, 50 pixels off the middle, to be inside.
  EXPECT_LT(glm::length(move), 30);
  const Rect huge{0, 0, 500, 500};
  const Vec2 centred = SpreadApart(std::vector{huge}, {.opening = kLens}).front();
  EXPECT_EQ(huge.Center() + centred, kLens.centre);
}

// A text seen close through the lens is narrowed to most of the lens's clear width, about its
// middle; one that fits, or one seen with no lens, keeps its size.
TEST(LensFit, NarrowsOnlyATextWiderThanMostOfTheLens) {
  const Rect wide{100, 480, 500, 100};
  const float scale = LensFit(wide, kLens);
  EXPECT_NEAR(scale, 0.64f, 1e-4f) << "320 of the clear 400 pixels";
  const Rect narrowed = ScaledAboutCentre(wide, scale);
  EXPECT_EQ(narrowed.Center(), wide.Center());
  EXPECT_NEAR(narrowed.width, 320, 1e-3f);
  EXPECT_NEAR(narrowed.height, 64, 1e-3f);
  EXPECT_EQ(LensFit({0, 0, 300, 40}, kLens), 1);
  EXPECT_EQ(LensFit(wide, std::nullopt), 1);
}

}  // namespace
}  // namespace engine::testing
