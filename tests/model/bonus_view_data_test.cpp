#include "content/store/content.h"
#include "core/context/context.h"
#include "model/bonuses/bonus_elements_utils.h"
#include "model/bonuses/bonus_roll.h"
#include "model/bonuses/element_view_controllers.h"
#include "support/rules/rules_test.h"
#include "tables/economy/bonus_tables.h"

namespace zavudu::testing {
namespace {

/// Bonus 1 drops each of its elements: 5 bucks of rarity 3, 7 hidden bucks, 2 of a currency that
/// the content lacks, bonus 2, and no ads.
class BonusViewData : public RulesTest {
 protected:
  BonusViewData() {
    LoadRules(R"("rarity": [{"id": 1}, {"id": 3}], "bonus": [{"id": 1}, {"id": 2}],
      "bonus_elements": [
        {"id": 1, "bonus": 1, "type": 1, "object": "2", "value": 5, "rarity": 3},
        {"id": 2, "bonus": 1, "type": 1, "object": "3", "value": 7, "hidden": 1},
        {"id": 3, "bonus": 1, "type": 1, "object": "9", "value": 2, "rarity": 3},
        {"id": 4, "bonus": 1, "type": 3, "object": "2", "value": 1},
        {"id": 5, "bonus": 1, "type": 4, "value": 1}])");
  }

  BonusElementsUtils& Utils() { return *permanent_->GetSharedObject<BonusElementsUtils>(); }
  /// The item that a roll of bonus 1 makes of element `id`; the bonus element, which the roll
  /// replaces by what it rolls, is made as the roll makes it.
  std::shared_ptr<ItemModel> Item(int32_t id) {
    BonusRollArgs args;
    args.context = permanent_;
    const RowRef<BonusElementsEntry> element = permanent_->content->Get<BonusElementsEntry>(id);
    if (element->Type.Id() == kBonusType) return ItemModel::Create(args, *element);
    args.bonusId = 1;
    for (const auto& item : permanent_->GetSharedObject<BonusRoll>()->RollItems(args)) {
      if (item->bonusItemEntry.Id() == id) return item;
    }
    ADD_FAILURE() << "no item of element " << id;
    return nullptr;
  }
};

TEST_F(BonusViewData, ACurrencyShowsItsRowItsCountAndItsRarity) {
  const auto data = Utils().GetViewData(*Item(1));
  ASSERT_TRUE(data);
  EXPECT_EQ(data->id, 2);
  EXPECT_EQ(data->count, 5);
  EXPECT_EQ(data->rarity.Id(), 3);
  EXPECT_EQ(data->countString(), "5");
  data->prefix = "x";
  EXPECT_EQ(data->countString(), "x5");

  // Without its row the base's record is all there is: the rarity, and a count of 1.
  const auto missing = Utils().GetViewData(*Item(3));
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->id, 0);
  EXPECT_EQ(missing->count, 1);
  EXPECT_EQ(missing->rarity.Id(), 3);
}

TEST_F(BonusViewData, HiddenElementsAndTypesWithoutAViewControllerShowNothing) {
  EXPECT_TRUE(Utils().GetViewController(*Item(2))) << "money has a view controller";
  EXPECT_FALSE(Utils().GetViewData(*Item(2))) << "but the element is hidden";
  EXPECT_FALSE(Utils().GetViewController(*Item(4))) << "bonus";
  EXPECT_FALSE(Utils().GetViewData(*Item(4)));
  // The default controller serves a type without a row; it has no view controller either.
  EXPECT_FALSE(Utils().GetViewController(Utils().Get(99)));
}

TEST_F(BonusViewData, EachRequestMakesAViewControllerBoundToTheItemsController) {
  const auto item = Item(1);
  const auto first = Utils().GetViewController(*item);
  const auto second = Utils().GetViewController(*item);
  ASSERT_TRUE(first && second);
  EXPECT_NE(first.get(), second.get());
  const auto* money = dynamic_cast<MoneyBonusElementViewController*>(first.get());
  ASSERT_TRUE(money);
  EXPECT_EQ(money->ModelController, &Utils().Get(*item));
}

}  // namespace
}  // namespace zavudu::testing
