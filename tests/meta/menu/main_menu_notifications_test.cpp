/*
 * Checks when each tab of the main menu is locked, what its lock says and when its badge shows.
 * The tests move the level count, the clock, the purchases or the money, then ask
 * `MainMenuNotificationsProvider` again. A locked tab has no badge, so a test opens its tab before
 * it looks for one. Where a test also subscribes to `OnUpdated`, it tells the changes that are
 * announced from those that show only when the badge is asked for.
 */
#include "core/storage/local_data.h"
#include "gameplay/states/register_states.h"
#include "meta/city/city_income_controller.h"
#include "meta/inventory/inventory_manager.h"
#include "meta/inventory/register_inventory.h"
#include "meta/menu/main_menu_notifications_provider.h"
#include "meta/menu/register_menu.h"
#include "meta/menu/tab_providers.h"
#include "model/levels/contract_commands.h"
#include "model/schema/campaign_models.h"
#include "model/schema/city_models.h"
#include "model/schema/user_models.h"
#include "model/shop/shop_commands.h"
#include "shop/model/shop_events.h"
#include "shop/model/shop_item_model.h"
#include "shop/model/shop_model.h"
#include "support/rules/rules_test.h"

namespace zavudu::testing {
namespace {

using Tab = MainUiModel::Tab;

// Chapters of two levels. The shop opens at 2 levels and sells a one-time item 5 and an item 6
// that can be bought again a minute after each purchase; the inventory at 3 (its default item
// aside), the city at 4 and the contracts at the main settings' default of 20.
class MainMenuNotificationsTest : public RulesTest {
 protected:
  MainMenuNotificationsTest() {
    RegisterStates(Registry());
    RegisterInventory(Registry());
    RegisterMenu(Registry());
    LoadRules(R"(
      "zavudu_shared_settings": [{"id": 1, "shop_unlock_level": 2}],
      "level_scene": [{"id": 5, "index": 1}],
      "chapters": [{"id": 10}, {"id": 20}, {"id": 30}],
      "chapter_levels": [{"id": 1, "chapter": 10, "level_scene": 5},
                         {"id": 2, "chapter": 10, "level_scene": 5},
                         {"id": 3, "chapter": 20, "level_scene": 5},
                         {"id": 4, "chapter": 20, "level_scene": 5},
                         {"id": 5, "chapter": 30, "level_scene": 5}],
      "slots": [{"id": 2}],
      "item": [{"id": 101, "slot": 2}, {"id": 102, "slot": 2}],
      "bonus": [{"id": 1}, {"id": 2}],
      "bonus_elements": [{"id": 1, "bonus": 1, "type": 2, "object": 101},
                         {"id": 2, "bonus": 2, "type": 2, "object": 102}],
      "inventory_item": [{"id": 1, "bonus": 1, "inventory_tab": 2, "default_item": 1},
                         {"id": 2, "bonus": 2, "inventory_tab": 2, "unlock_level": 3}],
      "shop": [{"id": 1}],
      "shop_items": [{"id": 5, "platforms": 3}, {"id": 6, "consumable": 1, "platforms": 3}],
      "shop_item_timer": [{"id": 1, "shop_item": 6, "timer": 60}],
      "shop_inner_items": [{"id": 1, "shop": 1, "shop_item": 5, "index": 1},
                           {"id": 2, "shop": 1, "shop_item": 6, "index": 2}],
      "city": [{"id": 1, "income": 10, "cap": 100, "sort": 1}],
      "building_price": [{"id": 1, "city": 1, "price_hummer": 2, "max_level": 1}],
      "zavudu_building_settings": [{"id": 1, "money_type": 3, "income_type": 2,
                                    "unlock_levels_count": 4}],
      "lang_texts": {"UI_LevelStage": "Level", "UI_ShopLockedMessage": "Shop at %status%",
                     "UI_ArmoryLockedMessage": "Armory at %status%",
                     "UI_ContractsLockedMessage": "Contracts at %status%",
                     "UI_CityBuilderLockedMessage": "City at %status%",
                     "UI_CityBuilderLockedMessageAbShort": "Soon",
                     "UI_MainMenu_Inventory": "Armory"})");
    CreateUser();
    StartLocalData();
    // Fetched last, when the rules, the user and the local data are all in place.
    menu_ = permanent_->GetSharedObject<MainMenuNotificationsProvider>();
  }

  // Sets the total rather than adding to it, so a test can also go back: `Complete(0)` after
  // `Complete(2)` locks the shop again.
  void Complete(int32_t levels) {
    Edit([&] { Model().GetNode<ZavuduCampaignSharedModel>()->SetTotalLevelsComplete(levels); });
  }

  Ref<MainMenuNotificationsProvider> menu_;
};

TEST_F(MainMenuNotificationsTest, ATabIsLockedOneLevelShortOfItsRequirementAndOpenAtIt) {
  // The three chapters hold 2, 2 and 1 levels, so level 3 is 2-1 and level 4 is 2-2. Past the
  // fifth level the count goes round again with the chapter number running on: four rounds are 20
  // levels and 12 chapters, so level 20 is the one level of chapter 12, written 12-1.
  const struct {
    Tab tab;
    int32_t required;
    const char* message;
    const char* requirement;
  } cases[] = {{Tab::Shop, 2, "Shop at 1-2", "Level 1-2"},
               {Tab::Inventory, 3, "Armory at 2-1", "Level 2-1"},
               {Tab::CityBuilder, 4, "City at 2-2", "Level 2-2"},
               {Tab::Contracts, 20, "Contracts at 12-1", "Level 12-1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    Complete(c.required - 1);
    std::string message, requirement;
    EXPECT_TRUE(menu_->IsLocked(c.tab, message, requirement));
    EXPECT_EQ(message, c.message);
    EXPECT_EQ(requirement, c.requirement);
    Complete(c.required);
    // The same strings go in again, still holding the lock's texts, so an open tab has to empty
    // them and not just leave them alone.
    EXPECT_FALSE(menu_->IsLocked(c.tab, message, requirement));
    EXPECT_EQ(message, "");
    EXPECT_EQ(requirement, "");
  }
  EXPECT_FALSE(menu_->IsLocked(Tab::Nothing));
  EXPECT_EQ(menu_->TryGetProvider(Tab::Inventory)->ButtonTitle(), "Armory");
}

TEST_F(MainMenuNotificationsTest, AbTestEightLocksContractsAndTheCityWithTheShortMessage) {
  // Thirty levels are past both requirements, 4 for the city and 20 for the contracts, so a lock
  // seen below comes from the A/B test alone.
  Complete(30);
  Edit([&] { Model().GetNode<AbTestSharedModel>()->SetAbTestId(8); });
  for (const Tab tab : {Tab::Contracts, Tab::CityBuilder}) {
    std::string message, requirement;
    EXPECT_TRUE(menu_->IsLocked(tab, message, requirement));
    EXPECT_EQ(message, "Soon");
    EXPECT_EQ(requirement, "");
    EXPECT_FALSE(menu_->HasNotification(tab));
  }
  EXPECT_FALSE(menu_->IsLocked(Tab::Shop));
}

TEST_F(MainMenuNotificationsTest, TheInventoryBadgeWaitsForAnOpenItemAndClearsWhenViewed) {
  std::vector<std::pair<Tab, bool>> updates;
  auto subscription = menu_->OnUpdated.Subscribe(
      this, [&](Tab tab, bool shown) { updates.emplace_back(tab, shown); });
  EXPECT_FALSE(menu_->HasNotification(Tab::Inventory)) << "locked";
  Complete(3);
  EXPECT_TRUE(menu_->HasNotification(Tab::Inventory));
  permanent_->GetSharedObject<InventoryManager>()->GetItemWithItemId(102)->SetViewed();
  EXPECT_FALSE(menu_->HasNotification(Tab::Inventory));
  // One update in all, from the viewing. Reaching level 3 turned the badge on without announcing
  // it, so whoever shows the badge has to ask again after such a change.
  EXPECT_THAT(updates, ::testing::ElementsAre(std::make_pair(Tab::Inventory, false)));
}

TEST_F(MainMenuNotificationsTest, TheShopBadgeWaitsForAnUnseenItemOrAPurchaseTimerRunOut) {
  SetNow(100000);
  std::vector<std::pair<Tab, bool>> updates;
  auto subscription = menu_->OnUpdated.Subscribe(
      this, [&](Tab tab, bool shown) { updates.emplace_back(tab, shown); });
  EXPECT_FALSE(menu_->HasNotification(Tab::Shop)) << "locked";
  Complete(2);
  EXPECT_TRUE(menu_->HasNotification(Tab::Shop)) << "nothing seen yet";
  const auto shop = permanent_->GetSharedObject<ShopModel>();
  // Viewing item 5 still announces a shown badge, because item 6 is unseen. Viewing item 6 does so
  // too, because it can be bought.
  shop->TryGetItem(5)->SetViewed();
  shop->TryGetItem(6)->SetViewed();
  EXPECT_TRUE(menu_->HasNotification(Tab::Shop)) << "item 6, never bought, is there to buy";
  ASSERT_TRUE(Run(PurchaseShopItemCommand{.shopItemId = 6}));
  // Item 5 has not been bought either, but it has no timer, and once viewed it no longer holds the
  // badge.
  EXPECT_FALSE(menu_->HasNotification(Tab::Shop)) << "bought a moment ago";
  // The purchase was made at 100000 and the timer is 60 seconds, so at 100060 the item can be
  // bought again.
  SetNow(100000 + 60);
  EXPECT_TRUE(menu_->HasNotification(Tab::Shop)) << "its minute is up";
  // Checked after the clock has moved on, which shows that a timer running out sends no update:
  // the badge is found on when it is asked for.
  EXPECT_THAT(updates, ::testing::ElementsAre(std::make_pair(Tab::Shop, true),
                                              std::make_pair(Tab::Shop, true),
                                              std::make_pair(Tab::Shop, false)))
      << "two views, then the purchase";

  Complete(0);
  // The flag is static and outlives the test, so it is put back below; left on, it would open the
  // shop for later tests in the same process.
  ShopDeveloperSettings::unlockShop = true;
  EXPECT_FALSE(menu_->IsLocked(Tab::Shop));
  ShopDeveloperSettings::unlockShop = false;
  EXPECT_TRUE(menu_->IsLocked(Tab::Shop));
}

// A shop whose only item is a gift that comes back at the next daily reset.
class DailyGiftBadgeTest : public RulesTest {
 protected:
  // The shop opens at 0 levels, so the test needs no completed levels before it asks for the
  // badge.
  DailyGiftBadgeTest() {
    RegisterStates(Registry());
    RegisterInventory(Registry());
    RegisterMenu(Registry());
    LoadRules(R"(
      "zavudu_shared_settings": [{"id": 1, "shop_unlock_level": 0}],
      "shop": [{"id": 1}],
      "shop_items": [{"id": 7, "consumable": 1, "platforms": 3}],
      "shop_item_timer": [{"id": 1, "shop_item": 7, "till_reset": 1}],
      "shop_inner_items": [{"id": 1, "shop": 1, "shop_item": 7, "index": 1}])");
    CreateUser();
    StartLocalData();
    menu_ = permanent_->GetSharedObject<MainMenuNotificationsProvider>();
  }

  Ref<MainMenuNotificationsProvider> menu_;
};

// A gift taken today waits for the next day: its badge comes back at the daily reset, as its card's
// countdown says, and not at once, where the badge stayed on all day after the gift was taken.
TEST_F(DailyGiftBadgeTest, TheShopBadgeOfAGiftTakenTodayWaitsForTheDailyReset) {
  constexpr int32_t kDay = 24 * 3600;
  // A whole number of days, so that the reset falls exactly on it. The product is 1,728,000,000,
  // which with a day added still fits `int32_t`.
  constexpr int32_t kMidnight = 20000 * kDay;
  SetNow(kMidnight + 10 * 3600);
  // Viewed first, so that the badge below stands for a gift to take and not for an unseen item.
  permanent_->GetSharedObject<ShopModel>()->TryGetItem(7)->SetViewed();
  EXPECT_TRUE(menu_->HasNotification(Tab::Shop)) << "today's gift waits";
  ASSERT_TRUE(Run(PurchaseShopItemCommand{.shopItemId = 7}));
  EXPECT_FALSE(menu_->HasNotification(Tab::Shop)) << "taken a moment ago";
  // The gift was taken at ten in the morning, so it comes back 14 hours later and not a full day
  // after the purchase. This is the last second of that wait.
  SetNow(kMidnight + kDay - 1);
  EXPECT_FALSE(menu_->HasNotification(Tab::Shop)) << "a second before the reset";
  SetNow(kMidnight + kDay);
  EXPECT_TRUE(menu_->HasNotification(Tab::Shop)) << "the next day's gift";
}

TEST_F(MainMenuNotificationsTest, TheContractsBadgeReturnsWithEveryChangeOfTheContracts) {
  Complete(20);
  EXPECT_TRUE(menu_->HasNotification(Tab::Contracts)) << "never viewed";
  // The mark is written straight to local data, so `Update` follows to have the tab worked out
  // again before the badge is read.
  LocalData::SetValue<bool>(ContractsButtonNotificationsProvider::CONTRACTS_VIEWED_KEY, true);
  menu_->Update(Tab::Contracts);
  EXPECT_FALSE(menu_->HasNotification(Tab::Contracts));
  // The viewed mark holds only until the contracts change: after this command the badge is back,
  // though the test has not touched the key again.
  Commands().Add(UpdateContractCommand{});
  TakeReports();
  EXPECT_TRUE(menu_->HasNotification(Tab::Contracts));
}

TEST_F(MainMenuNotificationsTest, TheCityBadgeShowsAFullBagOrBuildMoneyToSpend) {
  Complete(4);
  EXPECT_FALSE(menu_->HasNotification(Tab::CityBuilder)) << "no income yet";
  // The badge for income depends on this controller: the same user at the same level has no badge
  // before it is added.
  const auto income = permanent_->shared.Add<CityIncomeController>();
  EXPECT_TRUE(menu_->HasNotification(Tab::CityBuilder)) << "the first city starts full";
  // Empties the bag and starts its time from now, so that no income has gathered and the money
  // given below is the one reason left for a badge.
  Edit([&] {
    Model().GetNode<CitySharedModel>()->SetIncome(0);
    Model().GetNode<CitySharedModel>()->SetInteractMoment(Now());
  });
  EXPECT_FALSE(menu_->HasNotification(Tab::CityBuilder));
  // Crystals are currency 3, which the building settings name as their `money_type`.
  Give(kCrystals, 1);
  EXPECT_TRUE(menu_->HasNotification(Tab::CityBuilder)) << "build money and something to build";
  income->Dispose();
}

}  // namespace
}  // namespace zavudu::testing
