/*
 * Checks the layered maps, the list helpers and the random pickers. The map tests run as one
 * sequence on a shared map, so each step depends on the layers and values that the earlier ones
 * left.
 */
#include "foundation/collections/cached_list_map.h"
#include "foundation/collections/cached_map.h"
#include "foundation/collections/no_repeat_random.h"
#include "foundation/collections/random_bag_list.h"
#include "support/core/core_test.h"

namespace zavudu {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;
using CollectionsTest = testing::CoreTest;

TEST_F(CollectionsTest, ACachedMapMakesAndDropsItsLayers) {
  CachedIntMap<int> map;
  EXPECT_THROW(map.Remove(1, 1), std::out_of_range);
  // Reading a missing value gives 0 but leaves a layer for key 1, which the TryRemove after it
  // doesn't drop.
  EXPECT_EQ(map.Get(1, 1), 0);
  map.TryRemove(1, 1);
  EXPECT_TRUE(map.Contains(1));
  map.Add(2, 1, 10);
  EXPECT_THROW(map.Add(2, 1, 11), std::invalid_argument);
  EXPECT_EQ(map.GetOrSet(2, 1, [] { return 12; }), 10);
  map.Set(3, 1, 30);
  map.IterateAndRemoveByValue([](int value) { return value == 30; });
  // The sweep drops layer 3 with its last value, and layer 1, which was empty already.
  EXPECT_FALSE(map.Contains(1) || map.Contains(3));
  EXPECT_THAT(map.Values(), ElementsAre(10));

  CachedMap<int, std::string> sets;
  sets.Add(1, "a");
  sets.Add(1, "a");
  // With two type arguments the map holds a set per key, so one removal undoes both adds and the
  // key goes too.
  sets.TryRemove(1, "a");
  EXPECT_FALSE(sets.Contains(1));
}

TEST_F(CollectionsTest, AThreeKeyMapDropsAFirstKeyWithItsLastValue) {
  CachedMap<int, int, IntRange, std::unique_ptr<int>> map;
  *map.GetOrSetAlloc<int>(1, 2, {3, 4}) = 5;
  // TryGetValue points at the stored unique_ptr, hence the two dereferences.
  EXPECT_EQ(**map.TryGetValue(1, 2, {3, 4}), 5);
  EXPECT_THROW(map.Remove(1, 9, {3, 4}), std::out_of_range);
  map.TryRemove(1, 2, {3, 4});
  EXPECT_TRUE(map.IsEmptry());
}

TEST_F(CollectionsTest, AListMapKeepsRepeatsAndOnlyRemovalDropsAList) {
  CachedIntListMap<int> map;
  for (const int entry : {7, 7, 8}) map.Add(1, 1, entry);
  map.TryRemove(1, 1, 7);
  EXPECT_THAT(map.Values(), ElementsAre(7, 8));
  map.IterateAndRemove([](int) { return true; });
  EXPECT_TRUE(map.ContainsList(1, 1));
  // The sweep emptied the list but kept it. This removal finds no 7, yet drops the empty list and
  // its layer.
  map.TryRemove(1, 1, 7);
  EXPECT_EQ(map.TryGetLayer(1), nullptr);
}

TEST_F(CollectionsTest, ListsAreReadSafelyAndWalkedInTheStatedOrder) {
  std::vector list{1, 2, 4, 5, 6};
  // Index 6 wraps round the five items to 6 - 5 = 1, which holds 2.
  EXPECT_EQ(*TryGet(list, 6, true), 2);
  EXPECT_EQ(GetSafe(list, -1, 9), 9);
  EXPECT_EQ(GetClamped(list, 7), 6);
  // 2 and 4 are equally near to 3, and the earlier one wins.
  EXPECT_EQ(FindNearest(list, 3), 2);
  EXPECT_EQ(SplitIntoChunks(list, 2).back(), std::vector{6});
  std::vector<int> asked;
  const auto isEven = [&](int item) { return asked.emplace_back(item) % 2 == 0; };
  IterateAndRemoveSorted(list, isEven);
  IterateAndRemove(list, isEven);
  // The sorted removal asks from front to back and leaves 1 and 5; the plain one then asks from
  // the back, 5 before 1.
  EXPECT_THAT(asked, ElementsAre(1, 2, 4, 5, 6, 5, 1));
}

TEST_F(CollectionsTest, RandomPickersGiveEveryItemItsTurn) {
  RandomBagList<int> bag({1, 2}, 2);
  NoRepeatRandom<IRandomUseItem> picker(1);
  picker.Set({{}, {}, {}});
  for (int pass = 0; pass < 3; ++pass) {
    // Two copies of two items make a bag of four, so four pops empty it and the next pass starts
    // on a full one.
    EXPECT_THAT((std::vector{bag.Pop(), bag.Pop(), bag.Pop(), bag.Pop()}),
                UnorderedElementsAre(1, 1, 2, 2));
    // The items are told apart by address, as they hold nothing to compare.
    const std::set picked{&picker.GetRandomItem(), &picker.GetRandomItem(),
                          &picker.GetRandomItem()};
    EXPECT_EQ(picked.size(), 3u);
  }
  EXPECT_THROW(RandomBagList<int>({}), std::invalid_argument);
}

}  // namespace
}  // namespace zavudu
