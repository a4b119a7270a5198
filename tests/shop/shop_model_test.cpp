/*
 * Checks how the shop model makes its items from the inner rows, when an item is active or bought,
 * and under which key its viewed flag is stored. The fixture starts the shop on the tables in
 * kShop; commands then change the saved records, and the items show the change without a rebuild.
 * A separate test covers the text of old prices.
 */
#include "shop/model/shop_model.h"

#include "core/storage/local_data.h"
#include "model/shop/offer_commands.h"
#include "model/shop/shop_commands.h"
#include "shop/store/store_inapps_validate_utils.h"
#include "shop_test.h"

namespace zavudu::testing {
namespace {

/// Inner items 1 and 2 both place the one-time item 5; inner item 3 places the consumable item 6
/// under a condition that needs a counter nobody keeps.
constexpr std::string_view kShop = R"(
  "condition_types": [{"id": 1, "key_id": "never", "comparison_type": 1}],
  "conditional_objects": [{"id": 1}],
  "conditions": [{"id": 1, "conditional_object_id": 1, "condition_type": 1, "status": 1}],
  "shop": [{"id": 1}],
  "shop_items": [{"id": 5, "platforms": 3}, {"id": 6, "consumable": 1, "platforms": 3}],
  "shop_inner_items": [{"id": 1, "shop": 1, "shop_item": 5, "index": 1},
                       {"id": 2, "shop": 1, "shop_item": 5, "index": 2},
                       {"id": 3, "shop": 1, "shop_item": 6, "index": 3, "condition": 1}])";

class Shop : public ShopTest {
 protected:
  Shop() { StartShop(kShop); }
  // Takes the shop item's id, not the inner row's, and needs the item to exist.
  ShopItemModel& Item(int32_t id) {
    return *permanent_->GetSharedObject<ShopModel>()->TryGetItem(id);
  }
};

TEST_F(Shop, ALaterInnerRowTakesTheItemAndOneTimeItemsGoWithTheirPurchase) {
  // Three rows give two items, because rows 1 and 2 place the same item 5.
  EXPECT_EQ(permanent_->GetSharedObject<ShopModel>()->GetItems().size(), 2u);
  EXPECT_EQ(Item(5).Entry()->Id, 2);
  EXPECT_FALSE(permanent_->GetSharedObject<ShopModel>()->TryGetItem(7));
  EXPECT_TRUE(Item(5).Active());
  Run(PurchaseShopItemCommand{.shopItemId = 5});
  EXPECT_TRUE(Item(5).Bought());
  EXPECT_FALSE(Item(5).Active());
  // An offer of the item gives it a fresh record, which the model reads at once.
  Run(ActivateOfferCommand{.id = 1, .shopItemId = 5});
  EXPECT_TRUE(Item(5).Active());
  EXPECT_FALSE(Item(6).Active());
}

TEST_F(Shop, TheViewedFlagBelongsToTheInnerRow) {
  int heard = 0;
  const Subscription listening = Item(5).ViewedStatusChanged.Subscribe(
      Delegate<void(bool)>::Unowned([&heard](bool) { ++heard; }));
  EXPECT_FALSE(Item(5).ViewedStatus());
  Item(5).SetViewed();
  Item(5).SetViewed();
  // The event is raised by every SetViewed(), also when the flag was already set, so listeners
  // must bear repeats.
  EXPECT_EQ(heard, 2);
  // The key ends in the inner row's id, 2, and not in the shop item's, 5.
  EXPECT_TRUE(LocalData::GetValueSafe("SHOP_ITEM_VIEWED_2", false));
  EXPECT_FALSE(LocalData::HasValue<bool>("SHOP_ITEM_VIEWED_5"));
  // The handler writes to a local by reference, so it must be off the event before the test
  // returns.
  listening.Dispose();
}

TEST(StorePrices, OldPricesFollowTheStoresOwnStyle) {
  struct Case {
    StoreProduct product;
    float factor;
    std::string localized;
    std::string old;
  };
  // The old price is the price times the factor: 4.99 * 2 = 9.98 and 199 * 1.5 = 298.5. The
  // currency keeps its side of the number, but the decimal comma becomes a point, the euro sign
  // loses its space, and the rouble sign is written as RUB.
  const Case cases[] = {
      {{"$4.99", 4.99, "USD"}, 2, "$4.99", "$9.98"},
      {{"4,99 \u20AC", 4.99, "EUR"}, 2, "4,99 \u20AC", "9.98\u20AC"},
      {{"199 \u20BD", 199, "RUB"}, 1.5f, "199 RUB", "298.5 RUB"},
  };
  for (const auto& [product, factor, localized, old] : cases) {
    EXPECT_EQ(StoreInappsValidateUtils::GetProductLocalizedPrice(product), localized);
    EXPECT_EQ(StoreInappsValidateUtils::GetProductOldPrice(product, factor), old);
  }
}

}  // namespace
}  // namespace zavudu::testing
