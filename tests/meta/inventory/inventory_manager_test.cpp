/*
 * Checks the inventory rules on a small table set, with no screen: which rows become items, when a
 * granted item equips itself, and how campaign progress locks, unlocks and announces items. The
 * fixture loads four inventory rows, each tied to a bonus, and takes the manager from the
 * permanent context. The tests change the model through Edit and read the effect back from the
 * manager's item models.
 */
#include "meta/inventory/inventory_manager.h"

#include "meta/inventory/campaign_items_unlocking_manager.h"
#include "meta/inventory/register_inventory.h"
#include "model/inventory/inventory_commands.h"
#include "model/inventory/inventory_shared_helper.h"
#include "model/schema/campaign_models.h"
#include "model/schema/inventory_models.h"
#include "services/game_loaded_event.h"
#include "support/rules/rules_test.h"
#include "tables/economy/inventory_tables.h"
#include "tables/economy/item_tables.h"

namespace zavudu::testing {
namespace {

class InventoryManagerTest : public RulesTest {
 protected:
  InventoryManagerTest() {
    RegisterInventory(Registry());
    // Bonuses 1, 2 and 4 have an element of type 2 that points at an item. The element of bonus 3
    // is of type 1, so inventory row 3 grants no item and is the row to be left out.
    LoadRules(R"(
      "slots": [{"id": 2}],
      "item": [{"id": 101, "slot": 2}, {"id": 102, "slot": 2}, {"id": 103, "slot": 2}],
      "bonus": [{"id": 1}, {"id": 2}, {"id": 3}, {"id": 4}],
      "bonus_elements": [{"id": 1, "bonus": 1, "type": 2, "object": 101},
                         {"id": 2, "bonus": 2, "type": 2, "object": 102},
                         {"id": 3, "bonus": 3, "type": 1, "object": 3, "value": 9},
                         {"id": 4, "bonus": 4, "type": 2, "object": 103}],
      "inventory_item": [{"id": 1, "bonus": 1, "inventory_tab": 2, "unlock_level": 4,
                          "show_level": 2},
                         {"id": 2, "bonus": 2, "inventory_tab": 2, "unlock_level": 1},
                         {"id": 3, "bonus": 3, "inventory_tab": 1},
                         {"id": 4, "bonus": 4, "inventory_tab": 1}])");
    manager_ = permanent_->GetSharedObject<InventoryManager>();
  }

  void Grant(int32_t itemId) {
    Edit([&] { InventorySharedHelper::AddItem(Model(), *Store().Get<ItemEntry>(itemId)); });
  }

  Ref<InventoryManager> manager_;
};

TEST_F(InventoryManagerTest, ARowThatDoesNotGrantOneItemIsReportedAndLeftOut) {
  ASSERT_EQ(manager_->AllItems().size(), 3u);
  EXPECT_THAT(TakeReportKeys(), ::testing::ElementsAre("INVENTORY_ITEM"));
  // The lookup takes an item id, but the model carries its inventory row: item 102 leads through
  // bonus 2 to row 2.
  EXPECT_EQ(manager_->GetItemWithItemId(102)->Entry->Id, 2);
  EXPECT_EQ(manager_->GetItemWithBonus(4)->Entry->Id, 4);
  EXPECT_EQ(manager_->GetItemWithBonus(3), nullptr);
  const auto& rifles = manager_->GetFilteredItems(InventoryTabEnum::Rifles);
  ASSERT_EQ(rifles.size(), 2u);
  // Rows 1 and 2 share the tab. Row 2 opens at level 1 and row 1 at level 4, so row 2 leads
  // although it stands later in the table.
  EXPECT_EQ(rifles[0]->Entry->Id, 2) << "by unlock level";
}

TEST_F(InventoryManagerTest, ItemsGrantedAfterTheGameHasLoadedAreEquipped) {
  manager_->AllItems();
  TakeReports();
  Grant(101);
  EXPECT_FALSE(manager_->GetItemWithItemId(101)->Equipped()) << "not before the game has loaded";
  permanent_->events.Invoke<GameLoadedGlobalEvent>();
  int equips = 0;
  // Subscribed after the loaded event, so the count covers the grant of 102 alone.
  auto subscription = manager_->OnEquip.Subscribe(this, [&] { ++equips; });
  Grant(102);
  EXPECT_EQ(equips, 1);
  EXPECT_TRUE(manager_->GetItemWithItemId(102)->Equipped());
  // Item 103 is row 4 on the pistols tab. It shares slot 2 with the rifle 102, yet both stay
  // equipped, because each tab has its own equipped item.
  Grant(103);
  EXPECT_EQ(manager_->GetEquippedSlotItem(2, InventoryTabEnum::None)->Entry->Id, 2)
      << "the first in table order of any tab";
  EXPECT_EQ(manager_->GetEquippedSlotItem(2, InventoryTabEnum::Pistols)->Entry->Id, 4);
}

TEST_F(InventoryManagerTest, LockedUntilTheCampaignReachesTheUnlockLevel) {
  InventoryItemModel& first = *manager_->GetItemWithItemId(101);
  EXPECT_TRUE(first.Locked());
  // The unlock level is inclusive: row 1 has unlock level 4 and opens at exactly 4 completed
  // levels.
  Edit([&] { Model().GetNode<ZavuduCampaignSharedModel>()->SetTotalLevelsComplete(4); });
  EXPECT_FALSE(first.Locked());
  EXPECT_TRUE(first.IsAvailableForPurchase()) << "free";
  EXPECT_FALSE(first.ViewedStatus());
  first.SetViewed();
  EXPECT_TRUE(first.ViewedStatus());
  TakeReports();
}

TEST_F(InventoryManagerTest, TheCampaignAnnouncesAnItemFromItsShowLevelUntilItUnlocks) {
  const auto unlocking = permanent_->GetSharedObject<CampaignItemsUnlockingManager>();
  // Sets the progress to an absolute value and answers the row id of the announced item, or 0,
  // which no row uses, when there is none.
  const auto at = [&](int32_t progress, bool justUnlocked) {
    Edit([&] { Model().GetNode<ZavuduCampaignSharedModel>()->SetTotalLevelsComplete(progress); });
    const InventoryItemModel* item = unlocking->GetCurrentItem(justUnlocked);
    return item ? item->Entry->Id : 0;
  };
  EXPECT_EQ(at(1, false), 0);
  EXPECT_EQ(at(2, false), 1);
  // Show level 2 and unlock level 4 make three steps, levels 2, 3 and 4; at progress 2 the first
  // is done.
  EXPECT_EQ(unlocking->TryGetUnlockProgress()->progress, IntRange(1, 3));
  EXPECT_EQ(at(3, true), 0) << "only an item unlocking now";
  EXPECT_EQ(at(4, true), 1);
  EXPECT_EQ(at(5, false), 0);
  TakeReports();
}

}  // namespace
}  // namespace zavudu::testing
