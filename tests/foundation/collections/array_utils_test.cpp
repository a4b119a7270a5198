/*
 * Checks the list and map helpers for the order of their results, for whether they change or copy
 * their input, and for how they treat null, empty and failing input. Results are compared in exact
 * order, since that order is part of what callers get.
 */
#include "foundation/collections/array_utils.h"

#include <map>

#include "foundation/collections/ordered_map.h"
#include "support/core/core_test.h"

namespace zavudu {
namespace {

using ::testing::ElementsAre;
using ArrayUtilsTest = testing::CoreTest;

// The virtual destructor makes the type polymorphic, which a checked downcast needs to tell a Cat
// from a Dog.
struct Animal {
  virtual ~Animal() = default;
};
struct Cat : Animal {};
struct Dog : Animal {};

TEST_F(ArrayUtilsTest, ListsAreCopiedJoinedAndPrunedAfterEveryItemIsAsked) {
  EXPECT_THAT(AddTo(std::vector<int>{}, 7), ElementsAre(7));
  EXPECT_THAT(AddTo(std::vector{1, 2}, std::vector{3}), ElementsAre(1, 2, 3));

  std::vector<int> numbers{1, 2, 4, 5, 6, 2};
  std::vector<int> asked;
  RemoveWhere(numbers, [&](int number) {
    asked.push_back(number);
    return number % 2 == 0;
  });
  EXPECT_THAT(numbers, ElementsAre(1, 5));
  // Each number is asked about once and in the first order, even 4, which directly follows the
  // removed 2.
  EXPECT_THAT(asked, ElementsAre(1, 2, 4, 5, 6, 2));

  Cat cat;
  Dog dog;
  const std::vector<Animal*> cats = ConvertUp<Animal>(std::vector<Cat*>{&cat, nullptr});
  // Null pointers pass through both conversions, while one item of the wrong type fails the whole
  // list.
  EXPECT_THAT(ConvertDown<Cat>(cats), ElementsAre(&cat, nullptr));
  EXPECT_THROW(ConvertDown<Cat>(std::vector<Animal*>{&cat, &dog}), std::bad_cast);
}

TEST_F(ArrayUtilsTest, MapsAreCopiedInTheirOwnOrder) {
  OrderedMap<std::string, int> map;
  map.Set("b", 2);
  map.Set("a", 1);
  std::vector<std::string> keys;
  std::vector<int> values;
  DictionaryToArrays(map, keys, values);
  // OrderedMap gives its keys as they were set, b before a; the std::map below gives them sorted.
  EXPECT_THAT(keys, ElementsAre("b", "a"));
  EXPECT_THAT(values, ElementsAre(2, 1));
  EXPECT_THAT(DictionaryKeysToArray(std::map<int, int>{{3, 0}, {1, 0}}), ElementsAre(1, 3));
}

TEST_F(ArrayUtilsTest, SequencesAreReadAsTheyAreWalkedAndStartOverEachWalk) {
  std::vector<int> first{1, 2};
  const std::vector<int> third{3};
  // The lists are taken by pointer and read during the walk, so the 9 added afterwards is seen;
  // the null list is skipped. They have to outlive the sequence.
  auto items = EnumerateArrays(&first, static_cast<const std::vector<int>*>(nullptr), &third);
  first.push_back(9);
  EXPECT_THAT(std::vector(items.begin(), items.end()), ElementsAre(1, 2, 9, 3));
  EXPECT_THAT(std::vector(items.begin(), items.end()), ElementsAre(1, 2, 9, 3));
  EXPECT_THAT(Enumerate<std::string>("a", "b", "c"), ElementsAre("a", "b", "c"));
  const auto one = Yield(std::string("only"));
  EXPECT_THAT(std::vector(one.begin(), one.end()), ElementsAre("only"));
}

TEST_F(ArrayUtilsTest, ASortedMapIsFilledInOrderPastAFailingAdder) {
  using Map = OrderedMap<int, std::string>;
  std::vector<std::string> words{"ccc", "a", "bb"};
  // The key is the word's length, so "a" goes under 1 and "ccc" under 3, while "bb" throws and
  // leaves a gap at 2.
  const Delegate<void(Map&, const std::string&)> adder = [](Map& map, const std::string& word) {
    if (word == "bb") throw std::runtime_error("no bees");
    map.Set(static_cast<int>(word.size()), word);
  };
  const auto bySize = [](const std::string& a, const std::string& b) {
    return a.size() < b.size();
  };

  // With true a copy is sorted and the words keep their order; with false the caller's own list is
  // sorted.
  const std::optional<Map> copied = GetSortedDict(words, adder, bySize, true);
  ASSERT_TRUE(copied);
  EXPECT_THAT(copied->Keys(), ElementsAre(1, 3));
  EXPECT_THAT(words, ElementsAre("ccc", "a", "bb"));
  GetSortedDict(words, adder, bySize, false);
  EXPECT_THAT(words, ElementsAre("a", "bb", "ccc"));
  // The adder's exception is reported, not passed on: one report for "bb" from each of the two
  // calls.
  EXPECT_THAT(TakeReportKeys(), ElementsAre("SAFE_INVOKE_ERROR", "SAFE_INVOKE_ERROR"));

  std::vector<std::string> none;
  // An empty list gives no map at all instead of an empty one, but an empty adder is an error that
  // throws.
  EXPECT_FALSE(GetSortedDict(none, adder, bySize, false));
  EXPECT_THROW(GetSortedDict(words, Delegate<void(Map&, const std::string&)>(), bySize, false),
               std::invalid_argument);
  EXPECT_EQ(GetNameWithoutGenericArity("SingleModelNode<UserSharedModel>"), "SingleModelNode");
  EXPECT_EQ(GetNameWithoutGenericArity("LogTargets"), "LogTargets");
}

}  // namespace
}  // namespace zavudu
