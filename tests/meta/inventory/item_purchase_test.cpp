/*
 * Checks buying through PurchaseInventoryItem: when a purchase is accepted, which button state an
 * item shows, and which statistics event is sent. The fixture loads three rifles, announces the
 * game as loaded and diverts the statistics sender into a list. The tests then compare balances,
 * button states and the recorded purchase events.
 */
#include "meta/inventory/item_purchase.h"

#include "meta/inventory/inventory_manager.h"
#include "meta/inventory/register_inventory.h"
#include "services/game_loaded_event.h"
#include "services/statistics/hub/statistics_sender.h"
#include "support/rules/rules_test.h"

namespace zavudu::testing {
namespace {

/// A rifle for 30 bucks, one for an ad, and one that unlocks at the fourth level.
class ItemPurchaseTest : public RulesTest {
 protected:
  ItemPurchaseTest() {
    RegisterInventory(Registry());
    // Row 1 costs batch 1, which is 30 of money 2. Batch 2 is marked for ads and has no money
    // element. Row 3 has no price but stays locked until level 4.
    LoadRules(R"(
      "item_types": [{"id": 1, "tech_title": "rifle"}],
      "slots": [{"id": 2}],
      "item": [{"id": 101, "slot": 2, "item_type": 1}, {"id": 102, "slot": 2, "item_type": 1},
               {"id": 103, "slot": 2, "item_type": 1}],
      "bonus": [{"id": 1}, {"id": 2}, {"id": 3}],
      "bonus_elements": [{"id": 1, "bonus": 1, "type": 2, "object": 101},
                         {"id": 2, "bonus": 2, "type": 2, "object": 102},
                         {"id": 3, "bonus": 3, "type": 2, "object": 103}],
      "money_batch": [{"id": 1}, {"id": 2, "for_ads": 1}],
      "money_batch_element": [{"id": 1, "money_batch": 1, "money": 2, "amount": 30}],
      "inventory_item": [{"id": 1, "bonus": 1, "inventory_tab": 2, "price": 1},
                         {"id": 2, "bonus": 2, "inventory_tab": 2, "price": 2},
                         {"id": 3, "bonus": 3, "inventory_tab": 2, "unlock_level": 4}])");
    CreateUser();
    // Fetched before the loaded event so that the manager is there to receive it; items equip
    // themselves only once the game has loaded.
    permanent_->GetSharedObject<InventoryManager>();
    permanent_->events.Invoke<GameLoadedGlobalEvent>();
    permanent_->GetSharedObject<StatisticsSender>()->SendEvent = {
        this, [this](StatisticEventArgs args) { sent_.push_back(std::move(args)); }};
  }

  InventoryItemModel& Item(int32_t itemId) {
    return *permanent_->GetSharedObject<InventoryManager>()->GetItemWithItemId(itemId);
  }
  /// The parameters of each purchase event sent, by long keys.
  std::vector<std::string> Purchases() {
    std::vector<std::string> purchases;
    for (const StatisticEventArgs& args : sent_) {
      // Code 2 marks a purchase; other events in the list are passed over.
      if (args.code == 2)
        purchases.push_back(DescribeParams(args.eventArguments->GetArguments(false)));
    }
    return purchases;
  }

  std::vector<StatisticEventArgs> sent_;
};

TEST_F(ItemPurchaseTest, OnlyAnAcceptedPurchaseIsReported) {
  InventoryItemModel& rifle = Item(101);
  EXPECT_EQ(GetButtonState(rifle), ItemButtonState::Purchase);
  EXPECT_FALSE(PurchaseInventoryItem(*permanent_, rifle, false)) << "not enough money";
  // Clears what the refused purchase reported, since the refusal is expected here.
  TakeReports();
  EXPECT_TRUE(Purchases().empty()) << "a refused purchase sends no event";

  Give(kBucks, 40);
  EXPECT_TRUE(PurchaseInventoryItem(*permanent_, rifle, false));
  // 40 given minus the price of 30.
  EXPECT_EQ(Balance(kBucks), 10);
  EXPECT_EQ(GetButtonState(rifle), ItemButtonState::Equipped) << "a bought item equips itself";
  // The event's item_id is the inventory row, 1, not the item 101, and the category comes from the
  // item type's tech_title. The resource name is empty for a purchase with money and "ads" for one
  // paid by an ad.
  EXPECT_THAT(Purchases(), ::testing::ElementsAre("order_id: , item_id: 1, category: rifle, "
                                                  "resource_name: "));
}

TEST_F(ItemPurchaseTest, AnAdItemIsPaidByTheAdAndALockedOneOffersNothing) {
  InventoryItemModel& forAds = Item(102);
  EXPECT_EQ(GetButtonState(forAds), ItemButtonState::Ads);
  // The last argument says that an ad pays, so no money has to be given first.
  EXPECT_TRUE(PurchaseInventoryItem(*permanent_, forAds, true));
  EXPECT_THAT(Purchases(), ::testing::ElementsAre("order_id: , item_id: 2, category: rifle, "
                                                  "resource_name: ads"));
  // Nothing was given in this test, yet the state is Purchase: it follows the price, not whether
  // the player can afford it.
  EXPECT_EQ(GetButtonState(Item(101)), ItemButtonState::Purchase);
  EXPECT_EQ(GetButtonState(Item(103)), ItemButtonState::None);
}

}  // namespace
}  // namespace zavudu::testing
