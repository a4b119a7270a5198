/*
 * Checks that an OrderedMap keeps its entries in insertion order and stays usable while a loop
 * changes it.
 */
#include "foundation/collections/ordered_map.h"

#include <gmock/gmock.h>

#include <string>

namespace zavudu {
namespace {

using ::testing::ElementsAre;

TEST(OrderedMapTest, OverwritingKeepsAPlaceAndReAddingDoesNot) {
  OrderedMap<std::string, int> map = {{"z", 1}, {"a", 2}, {"m", 3}};
  map.Set("z", 4);
  EXPECT_TRUE(map.Remove("a"));
  map["a"] = 5;
  EXPECT_THROW(map.Add("m", 0), std::invalid_argument);

  const OrderedMap<std::string, int> copy = map;
  map.Clear();
  // "z" kept its place when overwritten, "a" came back last, and the refused Add left "m" at 3.
  EXPECT_THAT(copy.Values(), ElementsAre(4, 3, 5));
}

TEST(OrderedMapTest, LoopsAndReferencesSurviveChanges) {
  OrderedMap<int, int> map = {{0, 7}};
  const int& first = map.At(0);
  // The loop also visits entries added on the way, from key 0 up to 99.
  for (const auto& [key, value] : map) {
    if (key < 99) map.Add(key + 1, value);
  }
  EXPECT_EQ(map.size(), 100u);
  EXPECT_EQ(first, 7);

  for ([[maybe_unused]] const auto& entry : map) map.Clear();
  EXPECT_TRUE(map.empty());
}

}  // namespace
}  // namespace zavudu
