/*
 * Pins the arithmetic and text rules of the number helpers: strict and lenient parsing,
 * fixed-point values, seeded random numbers, weighted picks, integer ranges and flag enums. Many
 * cases sit in tables of input and expected result walked by a loop. ReliableFloat links several
 * tests, since the random checks read its raw value and the weights convert to it. The random
 * checks depend on call order, because a draw moves the generator on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <tuple>

#include "foundation/numbers/enum_utils.h"
#include "foundation/numbers/parse_number.h"
#include "foundation/numbers/weight_random_utility.h"
#include "foundation/numbers/xor_random.h"

namespace zavudu {
namespace {

TEST(ParseNumber, ReadsOnlyWholeTextsInRange) {
  EXPECT_EQ(TryParseInt(" +12\n"), 12);
  EXPECT_EQ(TryParseInt("-2147483648"), INT32_MIN);
  EXPECT_EQ(TryParseFloat("-.5e1"), -5.0f);
  EXPECT_TRUE(std::isnan(ParseFloat("NaN")));
  // The default style refuses groups and fractions, even the whole 1.0. The last text is INT32_MAX
  // plus one, so it must fail rather than wrap.
  for (const char* bad : {"", " ", "+", "+-1", "1x", "1.0", "1,000", "2147483648"}) {
    EXPECT_FALSE(TryParseInt(bad)) << bad;
  }
  EXPECT_THROW(ParseFloat("1,5"), FormatError);
}

TEST(ParseNumber, AnyStyleTakesGroupsBracketsAndWholeFractions) {
  // Brackets and a trailing minus both negate. A fraction passes if the value is whole: 2.0 gives
  // 2, 2.5 gives nothing. 1e10 is whole but does not fit 32 bits.
  const std::pair<const char*, std::optional<int32_t>> cases[] = {
      {"1,000", 1000}, {"(5)", -5}, {"5-", -5},  {"2.0", 2}, {"1e3", 1000},
      {"2.5", {}},     {",1", {}},  {"NaN", {}}, {"(", {}},  {"1e10", {}}};
  for (const auto& [text, value] : cases) {
    EXPECT_EQ(TryParseInt(text, NumberStyle::Any), value) << text;
  }
}

TEST(ReliableFloat, TruncatesProductsAndQuotients) {
  using Fixed = ReliableFloat;
  // The raw value counts ten-thousandths: 10000 / 3 leaves 3333, and -20000 / 3 leaves -6666, cut
  // toward zero.
  EXPECT_EQ((Fixed(1) / 3).value, 3333);
  EXPECT_EQ((Fixed(-2) / 3).value, -6666);
  EXPECT_EQ(Fixed(1) / 0, 0);
  // Both raw factors are 4e9, and their product 1.6e19 is past INT64_MAX before it is scaled back
  // to 1.6e15.
  EXPECT_EQ((Fixed(400000) * 400000).value, 1600000000000000);
  EXPECT_EQ(Fixed(5000000) * Fixed::half, 2500000);
  EXPECT_EQ(Fixed(0.3f).value, 3000);
  EXPECT_EQ(Fixed(-0.00009f), 0);
  EXPECT_EQ(Fixed(INFINITY).value, INT64_MIN);
  EXPECT_EQ((Fixed::FromRaw(INT64_MAX) + Fixed::FromRaw(1)).value, INT64_MIN);
  EXPECT_EQ(Fixed(1, 5, 1, false).value, -10500);
  EXPECT_EQ(Fixed::RoundToHalfPrecision(-1.239f), -1.23f);
}

TEST(ReliableFloat, RoundsEachWay) {
  // The first two columns differ from the usual floor and ceiling below zero: -1.5 gives -1 in
  // both. Edge moves away from zero, and Round sends halves away from zero.
  const std::tuple<const char*, int, int, int, int> floorCeilEdgeRound[] = {
      {"1.0001", 1, 2, 2, 1},   {"2.5", 2, 3, 3, 3},    {"2.4999", 2, 3, 3, 2},
      {"-1.5", -1, -1, -2, -2}, {"-2", -2, -2, -2, -2}, {"0", 0, 0, 0, 0}};
  for (const auto& row : floorCeilEdgeRound) {
    const ReliableFloat x(std::get<0>(row));
    EXPECT_EQ(std::tuple(std::get<0>(row), x.ResultIntFloor(), x.ResultIntCeil(), x.ResultIntEdge(),
                         x.ResultIntRound()),
              row);
  }
}

TEST(ReliableFloat, ParsesToFourPlacesAndPrints) {
  // Comma and dot both separate the fraction, a second separator ends the number, and digits past
  // the fourth are cut, not rounded. Zero prints without a plus.
  const std::pair<const char*, const char*> cases[] = {
      {"1,5", "+1.5"},        {" 1 . 05 ", "+1.05"},  {"-0.5", "-0.5"},  {".01", "+0.01"},
      {"100.", "+100"},       {"1.23456", "+1.2345"}, {"1.2.3", "+1.2"}, {"", "0"},
      {"1.01234", "+1.0123"}, {"0.50000", "+0.5"},    {"-3", "-3"},      {"0.00000001", "0"}};
  for (const auto& [text, printed] : cases) {
    EXPECT_EQ(ReliableFloat::Parse(text).ToString(true), printed) << text;
  }
  EXPECT_THROW(ReliableFloat::Parse("abc"), FormatError);
  EXPECT_FALSE(ReliableFloat::TryParse("1.2x"));
  EXPECT_EQ(ReliableFloat::SafeParse("abc"), 0);
}

TEST(XorRandom, KeepsItsSequence) {
  // Seeds 0 and 1 must give the same sequence.
  for (const int seed : {0, 1}) {
    XorRandom random(seed);
    EXPECT_EQ(random.ToString(), "[XorRandom seed:1]");
    for (const int expected : {270369, 67601921, 1815334946}) EXPECT_EQ(random.Next(), expected);
  }
  XorRandom random(1);
  // An empty span takes no draw, so the next call still gets the first number, 270369. Its
  // remainder by 5 is 4, which gives 6, the included upper end.
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(IntRange(2, 6)), 2 + 270369 % 5);
  // The second number, 67601921, divided by INT32_MAX is about 0.03148, raw 314. The third gives
  // raw 8453, and 10 + 10 * 0.8453 is 18.453.
  EXPECT_EQ(random.Scale().value, 314);
  EXPECT_EQ(random.FloatRange(10, 20).value, 184530);
  // Reset goes back to the initial seed. Shuffling three items then takes two draws, which the
  // steps and seed printed below confirm.
  random.Reset();
  std::vector list{1, 2, 3};
  random.ShuffleList(list);
  EXPECT_EQ(list, (std::vector{3, 2, 1}));
  EXPECT_EQ(random.ToString(), "[XorRandom initial:1, seed:67601921, steps:2]");
}

TEST(WeightRandomUtility, PicksByRunningSum) {
  struct Item {
    int weight;
    ReliableFloat WeightValue() const { return weight; }
  };
  // The first running sum above lerp times the total wins: for 1, 1, 2 at 0.5 the target is 2, the
  // sums are 1, 2, 4, so index 2. A negative weight is not picked even at 1.0. When all weights
  // are zero the position decides: 0.5 * 4 is index 2, and 1.0 is held at the last index.
  const std::tuple<std::vector<Item>, float, int> cases[] = {{{}, 0.5f, -1},
                                                             {{{0}}, 0.5f, 0},
                                                             {{{0}, {5}, {5}}, 0.1f, 1},
                                                             {{{1}, {1}, {2}}, 0.5f, 2},
                                                             {{{1}, {1}, {-4}}, 1.0f, 1},
                                                             {{{0}, {0}, {0}, {0}}, 0.5f, 2},
                                                             {{{0}, {0}, {0}, {0}}, 1.0f, 3}};
  for (const auto& [items, lerp, index] : cases) {
    EXPECT_EQ(WeightRandomUtility::GetRandomIndex(items, lerp), index);
  }
  EXPECT_EQ(WeightRandomUtility::GetRandom(std::vector<std::shared_ptr<Item>>(), 0), nullptr);
}

TEST(IntRange, TestsItsEndsAndMargins) {
  const IntRange range(2, 5);
  EXPECT_TRUE(range.Contains(5) && !range.Contains(5, false));
  EXPECT_TRUE(range.ContainsExclusive(2, false, true) && !range.ContainsExclusive(2));
  // A margin of 2 pulls the upper end in from 5 to 3, which shuts out 4. A zero margin leaves its
  // end unchecked, so 99 passes.
  EXPECT_TRUE(range.Contains(99, IntRange(1, 0)) && !range.Contains(4, IntRange(0, 2)));
  EXPECT_EQ(range.ToOptimalString() + IntRange(3).ToOptimalString() + IntRange().ToOptimalString(),
            "x2-5x3");
}

enum class Slot { None, A, B, AB, C };
// A name without a number follows the one before it, so A, B and AB are 1, 2 and 3. C stands first
// here, yet the flags come out in value order, and the two-bit AB is not listed as a flag.
constexpr const char* EnumNames(Slot) { return "C=4 None=0 A B AB"; }

TEST(EnumUtils, ListsAndParsesFlags) {
  EXPECT_EQ(EnumUtils::GetFlagValues<Slot>(), (std::vector{Slot::A, Slot::B, Slot::C}));
  EXPECT_EQ(EnumUtils::GetFlagValuesIn(Slot::AB), (std::vector{Slot::A, Slot::B}));
  EXPECT_EQ(EnumUtils::Parse<Slot>("A, B"), Slot::AB);
  EXPECT_EQ(EnumUtils::Parse<Slot>("4"), Slot::C);
  EXPECT_FALSE(EnumUtils::TryParse<Slot>("a"));
  Slot slot = Slot::A;
  // The bit index wraps at 32, so 33 sets bit 1, which is B, and A with B is AB.
  EnumUtils::SetByIndex(slot, 33, true);
  EXPECT_EQ(slot, Slot::AB);
}

}  // namespace
}  // namespace zavudu
