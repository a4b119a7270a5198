#include "content/store/content.h"
#include "engine/behaviour/behaviour_catalog.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "gameplay/levels/free_text.h"
#include "gameplay/states/game_state_base.h"
#include "meta/inventory/campaign_items_unlocking_manager.h"
#include "meta/inventory/inventory_manager.h"
#include "meta/items/item_stat_views.h"
#include "meta/items/ui_item_window.h"
#include "model/commands/shared_commands_manager.h"
#include "model/money/money_commands.h"
#include "model/money/money_utils.h"
#include "model/store/shared_model_manager.h"
#include "shop/ads/tickets_rewarded_button.h"
#include "support/app/game_test.h"
#include "support/engine/touches.h"
#include "tables/ids/economy_ids.h"
#include "tables/ui/ui_tables.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/views.h"
#include "ui/framework/windows/windows_manager.h"

// The item windows of the real game, opened on the selected item.

namespace zavudu::testing {
namespace {

/// The carbine, a rifle that the player does not own at first, for 300 coins.
constexpr int32_t kCarbineItem = 2006;
/// The bow, which an ad pays for.
constexpr int32_t kBowItem = 2005;
/// The theme's red, in which a price that the player cannot pay is drawn.
constexpr engine::Color kShort{1.0f, 90 / 255.0f, 90 / 255.0f, 1.0f};

class ItemWindowsGameTest : public GameTest {
 protected:
  Context& Level() { return *Root().TryFindServiceDebug<UIManager>()->context; }

  void Open(std::string_view techTitle) {
    for (const auto& row : Level().content->GetMap<WindowsEntry>()) {
      if (row->TechTitle == techTitle) Level().GetSharedObject<WindowsManager>()->OpenWindow(row);
    }
    Step(30);
  }

  InventoryItemModel* Carbine() { return Item(kCarbineItem); }
  InventoryItemModel* Item(int32_t id) {
    return Level().GetSharedObject<InventoryManager>()->GetItemWithItemId(id);
  }
  void SetCoins(int32_t coins) {
    const int32_t now = MoneyUtils::GetValue(*Permanent()->GetSharedObject<ISharedModelManager>(),
                                             ZavuduRewardsContentMoney::Bucks);
    Permanent()->GetSharedObject<ISharedCommandsManager>()->Add(
        AddMoneyCommand{.Id = ZavuduRewardsContentMoney::Bucks, .Value = coins - now});
    Step();
  }
  /// Shows the purchase window on `item`, closing it first when it is open.
  void OfferForSale(InventoryItemModel* item) {
    Level().GetSharedObject<WindowsManager>()->CloseWindow();
    Step(30);
    Holder().Select(item);
    Open("ItemPurchase");
  }
  SelectedInventoryItemHolder& Holder() {
    return *Level().GetSharedObject<SelectedInventoryItemHolder>();
  }
  static int StatsPanels(const UIItemWindowHierarchy& view) {
    return static_cast<int>(
        view.container->GetComponentsInChildren<UIItemStatsHierarchy>(engine::Inactive::Include)
            .size());
  }
};

TEST_F(ItemWindowsGameTest, ThePurchaseWindowShowsTheSelectedItemOrNothing) {
  StartAndPlay();
  const auto& view =
      *engine::FindComponent<UIItemPurchaseWindowHierarchy>(engine::Inactive::Include);
  // Without a selected item the window keeps its part hidden and its texts.
  Open("ItemPurchase");
  EXPECT_FALSE(view.window->ActiveSelf());
  EXPECT_EQ(view.title->GetText(), "");
  Level().GetSharedObject<WindowsManager>()->CloseWindow();
  Step(30);

  Holder().Select(Carbine());
  Open("ItemPurchase");
  EXPECT_TRUE(view.window->ActiveSelf());
  EXPECT_EQ(view.title->GetText(), Carbine()->Title());
  EXPECT_EQ(StatsPanels(view), 1);
  SaveShot("now-for-sale");
  // The item is bought in the armory, which the button opens.
  EXPECT_EQ(view.button->Label->GetText(), FreeText("UI_ToShopButton"));
  TakeReports();
}

// The window of an item for sale says what it costs in the armory, in red while the player cannot
// pay it, so that it does not read as a gift; an item that an ad pays for shows no price.
TEST_F(ItemWindowsGameTest, ThePurchaseWindowShowsThePriceRedWhileThePlayerCannotPayIt) {
  StartAndPlay();
  const auto& view =
      *engine::FindComponent<UIItemPurchaseWindowHierarchy>(engine::Inactive::Include);
  ASSERT_TRUE(view.price && view.price->Label && view.price->Icon);
  struct Case {
    int32_t item, coins;
    bool priced, red;
  };
  for (const Case& each : {Case{kCarbineItem, 190, true, true},
                           Case{kCarbineItem, 300, true, false}, Case{kBowItem, 0, false, false}}) {
    SetCoins(each.coins);
    OfferForSale(Item(each.item));
    ASSERT_TRUE(view.window->ActiveSelf());
    const std::string what = view.title->GetText() + " with " + std::to_string(each.coins);
    EXPECT_EQ(view.price->Object().ActiveInHierarchy(), each.priced) << what;
    if (!each.priced) continue;
    EXPECT_EQ(view.price->Label->GetText(), "300") << what;
    EXPECT_TRUE(view.price->Icon->Object().ActiveInHierarchy()) << what;
    EXPECT_EQ(view.price->Label->GetColor() == kShort, each.red) << what;
    if (each.red) SaveShot("now-for-sale-short-of-coins");
  }
  TakeReports();
}

TEST_F(ItemWindowsGameTest, TheGameStateTreeCanNameTheItemPurchaseState) {
  const auto make = engine::Get<engine::BehaviourCatalog>().Find("ItemPurchaseGameState");
  ASSERT_NE(make, nullptr);
  EXPECT_NE(dynamic_cast<GameStateBase*>(make().get()), nullptr);
}

TEST_F(ItemWindowsGameTest, TheAdWindowClosesAfterTheAdAndTellsItsListener) {
  StartAndPlay();
  Holder().Select(Carbine());
  Open("ItemBuyForAds");
  const auto window =
      Root().TryFindServiceDebug<UIManager>()->TryGetElement<UIItemBuyForAdsWindowController>();
  ASSERT_TRUE(window && window->IsActive());
  const auto& view = *engine::FindComponent<UIItemBuyForAdsWindowHierarchy>();
  EXPECT_EQ(view.title->GetText(), Carbine()->Title());
  EXPECT_EQ(StatsPanels(view), 1);
  SaveShot("free-item-window");
  int watched = 0;
  const Subscription listening = window->OnAdWatched.Subscribe(this, [&] { ++watched; });

  // The desktop's ad plays for a few seconds, and then pays.
  engine::testing::Tap(*view.adsButton->Button);
  ASSERT_TRUE(StepUntil([&] { return watched > 0; }, 900));
  EXPECT_EQ(watched, 1);
  EXPECT_FALSE(window->IsActive());
  EXPECT_EQ(Holder().SelectedItem, nullptr);
  Step(30);
  // The stats panel goes with the window.
  EXPECT_EQ(StatsPanels(view), 0);
  TakeReports();
}

// A player who holds a ticket sees the ticket on the free item's button, where the ad's icon was,
// and the press spends it in place of the ad.
TEST_F(ItemWindowsGameTest, WithATicketTheAdWindowShowsTheTicketAndSpendsIt) {
  StartAndPlay();
  ISharedModelManager& models = *Permanent()->GetSharedObject<ISharedModelManager>();
  const auto tickets = [&] {
    return MoneyUtils::GetValue(models, ZavuduRewardsContentMoney::Tickets);
  };
  Permanent()->GetSharedObject<ISharedCommandsManager>()->Add(
      AddMoneyCommand{.Id = ZavuduRewardsContentMoney::Tickets, .Value = 1 - tickets()});
  Holder().Select(Carbine());
  Open("ItemBuyForAds");
  const auto& view = *engine::FindComponent<UIItemBuyForAdsWindowHierarchy>();
  const auto* button = view.adsButton->Object().GetComponent<TicketsRewardedButtonHierarchy>();
  ASSERT_TRUE(button && button->ticketsIcon && button->adsIcon);
  EXPECT_TRUE(button->ticketsIcon->Object().ActiveInHierarchy());
  EXPECT_FALSE(button->adsIcon->ActiveInHierarchy());
  SaveShot("free-item-window-with-a-ticket");
  engine::testing::Tap(*view.adsButton->Button);
  Step(30);
  EXPECT_EQ(tickets(), 0);
  EXPECT_FALSE(Root()
                   .TryFindServiceDebug<UIManager>()
                   ->TryGetElement<UIItemBuyForAdsWindowController>()
                   ->IsActive());
  TakeReports();
}

}  // namespace
}  // namespace zavudu::testing
