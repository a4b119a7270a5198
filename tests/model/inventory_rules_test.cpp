/*
 * Runs the inventory and timed chest commands against a small shop and checks ownership,
 * equipment, balances and the wording of refusals. An inventory row leads to a bonus, and the
 * bonus to the item or money that it gives, so some rows point on purpose at a bonus without an
 * item or at none at all.
 */
#include "model/inventory/chest_commands.h"
#include "model/inventory/inventory_commands.h"
#include "support/rules/rules_test.h"

namespace zavudu::testing {
namespace {

class InventoryRules : public RulesTest {
 protected:
  InventoryRules() {
    // Inventory row 1 is a default whose bonus holds money and no item, rows 2 and 3 give items
    // 101 and 102 for tab 2, and row 4 names a missing bonus. A price is the id of a money batch:
    // price 1 costs 30 bucks.
    LoadRules(R"(
      "item": [{"id": 101}, {"id": 102}],
      "bonus": [{"id": 1}, {"id": 2}, {"id": 3}],
      "bonus_elements": [{"id": 1, "bonus": 1, "type": 2, "object": 101},
                         {"id": 2, "bonus": 2, "type": 2, "object": 102},
                         {"id": 3, "bonus": 3, "type": 1, "object": 3, "value": 9}],
      "money_batch": [{"id": 1}],
      "money_batch_element": [{"id": 1, "money_batch": 1, "money": 2, "amount": 30}],
      "inventory_item": [{"id": 1, "bonus": 3, "inventory_tab": 1, "default_item": 1},
                         {"id": 2, "bonus": 1, "inventory_tab": 2, "default_item": 1},
                         {"id": 3, "bonus": 2, "inventory_tab": 2, "price": 1},
                         {"id": 4, "bonus": 99, "price": 1}],
      "chest_with_timer": [{"id": 1, "bonus": 3}])");
  }

  // The keys are the ids of the items, such as 101, and not those of the inventory rows.
  std::vector<std::string> Owned() {
    return Model().GetNodes<ZavuduInventoryItemSharedModel>().Keys();
  }
  ModelText Equipped(int32_t tab) {
    return Model().GetNode<ZavuduEquipmentSharedModel>(tab)->ItemId();
  }
};

// The second creation must neither add item 101 again nor fail. The money of the broken row's
// bonus is not paid, hence the balance of 0.
TEST_F(InventoryRules, DefaultItemsAreGivenOnceAndABrokenOneIsSkipped) {
  CreateUser();
  EXPECT_EQ(TakeTitles(), "Default inventory item 1 gives no item");
  CreateUser();
  EXPECT_EQ(Owned(), std::vector<std::string>{"101"});
  EXPECT_EQ(Equipped(2), "101");
  EXPECT_EQ(Balance(kCrystals), 0);
}

TEST_F(InventoryRules, AnItemIsBoughtAndThenEquipped) {
  const EquipInventoryItemCommand equip{.itemId = "102", .itemType = 2};
  EXPECT_EQ(Refusal(equip), "Failed to equip item 102 - not bought.");
  EXPECT_EQ(Refusal(PurchaseInventoryItemCommand{.InventoryItemId = 9}),
            "Inventory item 9 not found");
  EXPECT_EQ(Refusal(PurchaseInventoryItemCommand{.InventoryItemId = 3}),
            "Not enough money to buy item 3: MoneyBatch");

  Give(kBucks, 70);
  Run(PurchaseInventoryItemCommand{.InventoryItemId = 3});
  Run(equip);
  EXPECT_EQ(Equipped(2), "102");

  // A repeated purchase is accepted as a command but reported, and item 102 is not added twice.
  Run(PurchaseInventoryItemCommand{.InventoryItemId = 3, .forAds = true});
  EXPECT_EQ(TakeTitles(), "Inventory already contains item with id 102");
  EXPECT_EQ(Refusal(PurchaseInventoryItemCommand{.InventoryItemId = 4}),
            "Bonus 99 not found | Unable to roll the bonus of inventory item 4");
  // Of the 70 bucks only the one successful purchase took its 30; the refused row 4 was not
  // charged.
  EXPECT_EQ(Balance(kBucks), 40);
}

TEST_F(InventoryRules, AChestPaysItsBonusUnlessItsRowIsGone) {
  // The node is fetched once, and the commands change it in place.
  const auto chest = Model().GetNode<ChestWithTimerSharedModel>();
  Run(ActivateChestTimerCommand{.id = 1});
  Run(UnlockChestWithTimerCommand{});
  Run(TakeChestWithTimerCommand{});
  EXPECT_TRUE(chest->IsUnlocked() && chest->IsBought());
  EXPECT_EQ(Balance(kCrystals), 9);

  // Activating an id without a row is accepted and clears both flags; the missing row is noticed
  // when the chest is taken.
  Run(ActivateChestTimerCommand{.id = 9});
  EXPECT_EQ(Refusal(TakeChestWithTimerCommand{}), "No chest found with id 9");
  EXPECT_FALSE(chest->IsUnlocked() || chest->IsBought());
}

}  // namespace
}  // namespace zavudu::testing
