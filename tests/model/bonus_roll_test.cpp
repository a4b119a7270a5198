/*
 * Rolls bonuses with a fixed seed and compares the items, the count of random numbers drawn and
 * the balances with exact values. The fixture writes bonus elements into the rules, rolls inside a
 * command and keeps the arguments, so that a test can look afterwards at the generator and the
 * failure flag that the roll left in them. Items are compared as short texts. Because the seed is
 * fixed, a change in the order or number of draws shows up as a failed test even where the odds
 * stay the same.
 */
#include "model/bonuses/bonus_roll.h"

#include "foundation/text/format.h"
#include "model/bonuses/bonus_commands.h"
#include "model/schema/shop_models.h"
#include "support/rules/rules_test.h"

namespace zavudu::testing {
namespace {

// Rules have to be loaded before a roll, and a test may load them again to start from other
// elements. The arguments of the last roll stay until the next one replaces them.
class BonusRolls : public RulesTest {
 protected:
  /// Elements get the ids 1, 2, ... and are bucks of bonus 1 unless they say otherwise. Bonus 1
  /// picks between `fewest` and `most` of its weighted elements, and bonus 2 picks none.
  void LoadElements(const std::vector<std::string>& elements, int fewest = 1, int most = 1) {
    std::string rows;
    int id = 0;
    for (std::string element : elements) {
      // The defaults are added only where the text lacks the key, so an element can place itself
      // in bonus 2 or be something other than money. The search is for the quoted name, so
      // "as_bonus" is not mistaken for "bonus".
      if (element.find(R"("bonus")") == std::string::npos) element += R"(, "bonus": 1)";
      if (element.find(R"("type")") == std::string::npos) element += R"(, "type": 1, "object": 2)";
      rows += Format(R"({0}{{"id": {1}, {2}}})", rows.empty() ? "" : ",", ++id, element);
    }
    LoadRules(Format(R"("rarity": [{{"id": 3}}], "bonus_elements": [{0}], "bonus": [{{"id": 2}},
                        {{"id": 1, "drop_size_min": {1}, "drop_size_max": {2}}}])",
                     rows, fewest, most));
  }

  // A bonus id of 0 counts as not given and becomes 1. The seed and the model manager are set here
  // and override whatever the caller passed.
  ItemList Roll(BonusRollArgs args = {}) {
    args_ = std::move(args);
    if (args_.bonusId.Id() == 0) args_.bonusId = 1;
    args_.randomSeed = 1;
    args_.modelManager = &Model();
    ItemList items;
    // The roll runs inside a command because it may write to the shared model when the arguments
    // ask for it, and such writes are refused elsewhere.
    Edit([&] { items = permanent_->GetSharedObject<BonusRoll>()->RollItems(args_); });
    return items;
  }

  /// "element:min-max" for each item.
  static std::string Text(const ItemList& items) {
    std::string text;
    for (const auto& item : items) {
      text += Format("{0}{1}:{2}-{3}", text.empty() ? "" : " ", item->bonusItemEntry->Id,
                     item->countRange.min, item->count());
    }
    return text;
  }

  /// Whether the last roll has drawn exactly so many numbers.
  bool Drew(int count) const {
    // A fresh generator with the seed of Roll is advanced by the expected count and its state
    // compared with that of the used one. It has to be called before another Roll replaces the
    // arguments.
    XorRandom expected(1);
    while (count-- > 0) expected.Next();
    return args_.random->Currnet() == expected.Currnet();
  }

  BonusRollArgs args_;
};

// Element that rolls bonus 2 twice and is marked to be shown as one item.
constexpr char kSubBonus[] = R"("type": 3, "object": 2, "value": 2, "as_bonus": 1, "rarity": 3)";

// Elements 1, 4 and 5 use a number each, which makes three draws; 100 and -1 are settled without
// one. When all are extracted, an uncertain element gets the minimum 0, a certain one keeps its
// count, and the impossible one is left out. Even indexes count from zero, so elements 1, 3 and 5
// remain, and 3 is the impossible one.
TEST_F(BonusRolls, ProbabilitiesDrawInOrderExceptTheCertainAndTheImpossible) {
  LoadElements({R"("value": 1, "probability": 70)", R"("value": 1, "probability": 100)",
                R"("value": 1, "probability": -1)", R"("value": 1, "probability": 21)",
                R"("value": 1, "probability": 47)"});
  EXPECT_EQ(Text(Roll()), "1:1-1 2:1-1 5:1-1");
  EXPECT_TRUE(Drew(3));
  EXPECT_EQ(Text(Roll({.extractAll = true})), "1:0-1 2:1-1 4:0-1 5:0-1");
  EXPECT_EQ(Text(Roll({.extractAll = true, .rollOnlyEvenIndexItems = true})), "1:0-1 5:0-1");
  EXPECT_EQ(Text(Roll({.excludeTypes = {kMoneyType}})), "");
}

// Three picks find only two elements, so two items come out, the heavy one first. Four numbers are
// drawn all the same, and rolls that follow on the same generator depend on that.
TEST_F(BonusRolls, AWeightedElementDropsOnceAndSparePicksStillDraw) {
  LoadElements({R"("value": 5, "weight": 0.001)", R"("value": 7, "weight": 100)"}, 3, 3);
  EXPECT_EQ(Text(Roll()), "2:7-7 1:5-5");
  EXPECT_TRUE(Drew(4));
}

TEST_F(BonusRolls, APreviewShowsTheRangeOfThePicks) {
  const std::vector<std::string> three{R"("value": 5, "weight": 1)", R"("value": 10, "weight": 1)",
                                       R"("value": 20, "weight": 1)"};
  LoadElements(three, 1, 2);
  // The most that two picks can give is 10 + 20 = 30. In the last case below both elements are
  // sure to be picked, so minimum and maximum are both 5 + 10 = 15 and no number is drawn.
  EXPECT_EQ(Text(Roll({.forceCombineResults = true, .extractAll = true})), "1:0-30");
  EXPECT_EQ(Text(Roll({.extractAll = true})), "1:0-5 2:0-10 3:0-20");
  LoadElements({three[0], three[1]}, 2, 2);
  EXPECT_EQ(Text(Roll({.forceCombineResults = true, .extractAll = true})), "1:15-15");
  EXPECT_TRUE(Drew(0));
}

// Received items merge when currency and rarity agree: 1 + 1 crystals end up in element 2 and 2 +
// 3 + 4 bucks in element 5, while the 8 of rarity 3 stay apart. Merging by type also joins the two
// currencies, 2 + 9 = 11.
TEST_F(BonusRolls, LikeResultsCombineIntoTheLastOfThem) {
  const std::string crystals = R"("type": 1, "object": 3, "value": 1)";
  LoadElements({crystals, crystals, R"("value": 2)", R"("value": 3)", R"("value": 4)",
                R"("value": 8, "rarity": 3)"});
  EXPECT_EQ(Roll().size(), 6u);
  EXPECT_EQ(Text(Roll({.received = true})), "2:2-2 5:9-9 6:8-8");
  const ItemList byType = Roll({.forceCombineMoneyGroups = true, .received = true});
  EXPECT_EQ(Text(byType), "5:11-11 6:8-8");
  EXPECT_TRUE(byType[0]->IsCombinedByType());
  EXPECT_EQ(byType[1]->CompareTo(*byType[0]), -1);
}

TEST_F(BonusRolls, ASubBonusLeavesTheOuterRollItsElementsDropSizeAndRarity) {
  LoadElements({R"("type": 3, "object": 2, "value": 1, "rarity": 3)", R"("value": 7, "weight": 1)",
                R"("bonus": 2, "value": 5)"});
  // The multiplier also repeats the passes of the sub-bonus.
  const ItemList items = Roll({.multiplier = 2});
  // Two outer passes each hold two inner passes of 5 and one weighted pick of 7. Bonus 2 has no
  // drop size, yet the outer pick still happens, and the rarity 3 of the sub-bonus does not spill
  // over to the 7.
  ASSERT_EQ(Text(items), "3:5-5 3:5-5 2:7-7 3:5-5 3:5-5 2:7-7");
  EXPECT_EQ(items[1]->levelRarity.ResultRarity(), 3);
  EXPECT_EQ(items[2]->levelRarity.ResultRarity(), 1);
}

TEST_F(BonusRolls, ACombinedSubBonusIsGivenOnce) {
  LoadElements({kSubBonus, R"("value": 7, "weight": 1)", R"("bonus": 2, "value": 5)"});
  const ItemList items =
      Roll({.extreactSubBonusesMode = ExtreactSubBonusesMode::MarkedAsItemExtractOthers,
            .addItemsToSharedModel = true});
  ASSERT_EQ(Text(items), "3:10-10 2:7-7");
  EXPECT_TRUE(items[0]->locked);
  // The marked sub-bonus is worth 2 * 5 = 10, and with the 7 the balance is 17. Giving both the
  // combined item and its parts would make it 27.
  EXPECT_EQ(Balance(kBucks), 17);
}

// Bonus 1 contains bonus 2, which contains bonus 1 again; bonus 99 has no row. In both cases the
// plain 7 bucks of element 1 must not be paid either, so the balance stays 0.
TEST_F(BonusRolls, AMissingOrCircularBonusIsReportedAndGivesNothing) {
  LoadElements({R"("value": 7)", kSubBonus, R"("bonus": 2, "type": 3, "object": 1, "value": 1)"});
  for (const int32_t bonus : {1, 99}) {
    EXPECT_TRUE(Roll({.bonusId = bonus, .addItemsToSharedModel = true}).empty());
    EXPECT_TRUE(args_.failed);
    EXPECT_EQ(TakeReportKeys(), std::vector<std::string>{"CONTENT_MISSING_DATA"});
  }
  EXPECT_EQ(Balance(kBucks), 0);
}

TEST_F(BonusRolls, BagsAndUnknownTypesFailTheCommand) {
  for (const char* element : {R"("type": 3, "object": 2, "value": 1, "bag": 1)", R"("type": 9)"}) {
    LoadElements({element});
    EXPECT_EQ(Commands().Add(AddBonusCommand{.BonusId = 1})->Status, CommandStatus::Failed);
    EXPECT_EQ(TakeReportKeys(), std::vector<std::string>{"SHARED_OBJECT_ERROR"});
  }
  // The rules of the last loop turn are still loaded, so this is the element of type 9: a silent
  // roll returns its item where the command failed.
  EXPECT_EQ(Roll({.addItemsToSharedModel = true, .silent = true}).size(), 1u);
}

TEST_F(BonusRolls, TheCommandRepeatsOneSeedOrGivesSingleItems) {
  LoadElements(
      {R"("value": 5, "probability": 70)", R"("value": 100, "probability": 21)", R"("type": 4)"});
  permanent_->GetSharedObject<BonusPlayerModelUtils>()->AddBonus(1, 3, 0, kBonusType);
  // Three repeats of the same seed give the same result, 3 * 5 = 15; a single drop of the second
  // element would add 100.
  EXPECT_EQ(Balance(kBucks), 15);
  EXPECT_TRUE(Model().GetNode<AdsSharedModel>()->NoAdsFlag());

  // With the money type the id is read as a currency and not as a bonus, so two crystals are
  // added.
  Run(AddBonusCommand{.Amount = 2, .BonusId = kCrystals, .Type = kMoneyType});
  EXPECT_EQ(Balance(kCrystals), 2);
  // Roll does not pay by itself here, as it was not asked to add its items; the command gives the
  // 5 bucks and lifts 15 to 20.
  Run(AddBonusItemCommand{.item = Roll().front()});
  EXPECT_EQ(Balance(kBucks), 20);
}

}  // namespace
}  // namespace zavudu::testing
