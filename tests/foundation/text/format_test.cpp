/*
 * Checks that Format fills numbered placeholders, that number styles round and pad as expected,
 * and that values of many kinds turn into text.
 */
#include "foundation/text/format.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/math/vector.h"

namespace zavudu {
namespace {

TEST(FormatTest, PlaceholdersAreFilledAndBadOnesStay) {
  // Inserted text is not scanned again, so the argument {0} stays as it is, while doubled braces
  // shrink to single ones.
  EXPECT_EQ(Format("{1}{0}{1} {{0}}", "a", std::string("{0}")), "{0}a{0} {0}");
  EXPECT_EQ(Format("{2} {x} {} {0", 1), "{2} {x} {} {0");
  EXPECT_EQ(Format("{0:D2}:{1:D2}", 5, "text"), "05:text");
}

TEST(FormatTest, NumberStyles) {
  // Halves round away from zero on the decimal digits: 1.005 gives 1.01 although the nearest
  // double lies slightly below it. A negative that rounds to zero loses its minus.
  const std::tuple<double, const char*, const char*> cases[] = {
      {-7, "D3", "-007"},    {255, "x4", "00ff"},           {1.25, "F1", "1.3"},
      {1.005, "F2", "1.01"}, {-0.04, "f1", "0.0"},          {0.25, "P0", "25 %"},
      {5, "00", "05"},       {1.5, "0.##", "1.5"},          {2, "0.##", "2"},
      {0.5, "#.0", ".5"},    {1234567.5, "N0", "1,234,568"}};
  for (const auto& [value, style, text] : cases)
    EXPECT_EQ(FormatNumber(value, style), text) << style;
}

TEST(FormatTest, AnyValueHasAText) {
  enum class Side { Left, Right };
  EXPECT_EQ(ToText(engine::Vec2(1, 2.5f)), "(1, 2.5)");
  struct Mute {};
  struct Named {
    std::string ToString() const { return "named"; }
  };
  // An enum prints its number, and a type without a text of its own prints its type name.
  EXPECT_EQ(Format("{0} {1} {2} {3} {4}", true, 0.1f, 2.0, Side::Right, Mute()),
            "True 0.1 2 1 Mute");
  // A pointer prints what it points to; an empty optional and a null print nothing.
  EXPECT_EQ(Format("{0}|{1}|{2}", std::make_shared<Named>(), std::optional<int>(), nullptr),
            "named||");
}

}  // namespace
}  // namespace zavudu
