/*
 * Plays the inventory screen in the running game: buying a rifle, being short of coins, switching
 * tabs, and losing the level in mid-scroll. Each test starts the game with StartAndOpenLevel, and
 * most then open two campaign levels by command. The screen is opened by setting the main menu's
 * current tab, and cells and buttons are tapped as a player would. Commands and taps take effect
 * over frames, so the tests step the game before they read a result. Outcomes are read both from
 * the shared model and from the visible components.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "core/context/context.h"
#include "engine/images/texture.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/raw_image.h"
#include "foundation/text/format.h"
#include "gameplay/levels/free_text.h"
#include "gameplay/states/game_state_manager.h"
#include "meta/inventory/campaign_items_unlocking_manager.h"
#include "meta/inventory/inventory_item_model.h"
#include "meta/inventory/inventory_manager.h"
#include "meta/inventory/ui_inventory_controller.h"
#include "meta/inventory/ui_inventory_preview.h"
#include "meta/inventory/ui_inventory_scroll.h"
#include "meta/inventory/ui_inventory_views.h"
#include "meta/items/inventory_snapshot_manager.h"
#include "meta/menu/main_ui_model.h"
#include "model/commands/shared_commands_manager.h"
#include "model/levels/level_commands.h"
#include "model/money/money_commands.h"
#include "model/schema/inventory_models.h"
#include "model/schema/money_models.h"
#include "model/store/shared_model_manager.h"
#include "support/app/game_test.h"
#include "support/engine/touches.h"
#include "tables/economy/item_tables.h"
#include "ui/framework/consent/gdpr_controller.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/system/message_broadcaster.h"

// The inventory of the real game, opened from the main menu and used by touches.

namespace zavudu::testing {
namespace {

/// The carbine: a rifle for 300 coins that opens after two campaign levels.
constexpr int32_t kCarbineRow = 5;
// Snapshots are looked up by this item id, and the equipment node stores it as text, hence the
// comparisons with std::to_string.
constexpr int32_t kCarbineItem = 2006;
constexpr int32_t kCoins = 2;

class InventoryScreenGameTest : public GameTest {
 protected:
  /// Started and consented, with the first level's screens up.
  void StartAndOpenLevel() {
    StartGame();
    ASSERT_TRUE(GiveConsent());
    // Both conditions are needed: the inventory element has to exist, and the level has to be
    // playing.
    ASSERT_TRUE(PlayUntil([this] { return Inventory() && Playing(); }));
    // Any report raised during the start fails the test here, so the check at a test's end speaks
    // only of the test's own steps.
    for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
  }

  Ref<UIInventoryController> Inventory() {
    // Answers null while the UI manager is not there yet, which lets callers poll this during a
    // start or a relaunch.
    const auto ui = Root().TryFindServiceDebug<UIManager>();
    return ui ? ui->TryGetElement<UIInventoryController>("INVENTORY") : nullptr;
  }

  Ref<ISharedModelManager> Model() { return Permanent()->GetSharedObject<ISharedModelManager>(); }

  int32_t Coins() { return Model()->GetNode<MoneySharedModel>(kCoins)->Value(); }

  /// The tab id of the equipped rifle's owned entry; empty when none.
  std::string EquippedRifle() {
    // The node's key is the tab's number as text, so the rifles, tab 2, are read from node "2".
    // The value returned is an item id such as "2006"; a missing node and a node without an item
    // both give an empty string.
    const auto equipment = Model()->GetNode<ZavuduEquipmentSharedModel>(
        std::to_string(static_cast<int>(InventoryTabEnum::Rifles)));
    return equipment ? equipment->ItemId().value_or("") : std::string();
  }

  template <class Command>
  void Submit(Command command) {
    Permanent()->GetSharedObject<ISharedCommandsManager>()->Add(std::move(command));
  }

  /// The grid cell that shows the picture of that item, as a finger finds it.
  static UIInventoryScrollItemHierarchy* CellOf(
      const std::shared_ptr<engine::RenderTexture>& shot) {
    for (auto* cell : engine::FindComponents<UIInventoryScrollItemHierarchy>()) {
      // Cells are told apart by the texture object itself, not by its contents. This works because
      // a cell displays the very render that the snapshot manager keeps, so the grid must have
      // been shown before the lookup.
      if (cell->image->GetTexture() == shot) return cell;
    }
    return nullptr;
  }
};

TEST_F(InventoryScreenGameTest, BuyingARifleSpendsItsPriceEquipsItAndOutlivesARestart) {
  StartAndOpenLevel();
  // Two added levels meet the carbine's unlock condition, and the 1000 coins cover its price of
  // 300 whatever the starting balance.
  Submit(DebugChangeLevelCommand{.levelType = 1, .addLevels = 2});
  Submit(AddMoneyCommand{.Id = kCoins, .Value = 1000});
  Step(120);
  // Read after the commands have taken effect, so the grant is part of the baseline and the
  // purchase alone accounts for the later difference of 300.
  const int32_t coins = Coins();
  Permanent()->GetSharedObject<MainUiModel>()->currentTab.Set(MainUiModel::Tab::Inventory);
  Step(30);
  ASSERT_TRUE(Inventory()->IsActive());

  // Every picture of the grid is a render of the item's model, kept for the next showing.
  const auto snapshots = Permanent()->TryGetSharedObject<InventorySnapshotManager>();
  const std::shared_ptr<engine::RenderTexture> shot = snapshots->CachedShot(kCarbineItem);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->Size(), engine::Vec2(512, 512));
  UIInventoryScrollItemHierarchy* carbine = CellOf(shot);
  ASSERT_TRUE(carbine);
  // Tapping the cell only selects the carbine; the purchase is made by the button of the preview.
  engine::testing::Tap(*carbine->button);
  Step(5);
  const auto preview = engine::FindComponent<UIInventoryItemPreviewHierarchy>();
  ASSERT_TRUE(preview->button->Object().ActiveInHierarchy());
  engine::testing::Tap(*preview->button->Button);
  Step(5);

  EXPECT_EQ(Coins(), coins - 300);
  EXPECT_EQ(EquippedRifle(), std::to_string(kCarbineItem));
  EXPECT_TRUE(carbine->equipped->ActiveSelf());
  // ActiveSelf asks about the button's own switch, so a hidden parent could not satisfy this
  // check.
  EXPECT_FALSE(preview->button->Object().ActiveSelf());
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();

  // The cell and preview pointers belong to the run that ends here. From now on the test uses only
  // helpers that look everything up again, and equal values show that the purchase was stored.
  RelaunchGame();
  ASSERT_TRUE(StepUntil([this] { return bool(Inventory()); }, 1200));
  EXPECT_EQ(EquippedRifle(), std::to_string(kCarbineItem));
  EXPECT_EQ(Coins(), coins - 300);
  TakeReports();
}

TEST_F(InventoryScreenGameTest, BuyingWithTooFewCoinsSaysSoAndOpensTheShopWhereCoinsAreSold) {
  StartAndOpenLevel();
  Submit(DebugChangeLevelCommand{.levelType = 1, .addLevels = 2});
  Step(120);
  // No coins are granted in this test, so it relies on the starting balance being below the price.
  // This guards that precondition.
  ASSERT_LT(Coins(), 300);
  const auto model = Permanent()->GetSharedObject<MainUiModel>();
  model->currentTab.Set(MainUiModel::Tab::Inventory);
  Step(30);
  ASSERT_TRUE(Inventory()->IsActive());
  UIInventoryScrollItemHierarchy* carbine =
      CellOf(Permanent()->TryGetSharedObject<InventorySnapshotManager>()->CachedShot(kCarbineItem));
  ASSERT_TRUE(carbine);
  engine::testing::Tap(*carbine->button);
  Step(5);
  std::vector<std::string> shown;
  // Subscribed just before the purchase tap, so messages from the start or from opening the screen
  // are not collected.
  Root().TryFindServiceDebug<MessageBroadcaster>()->MessageAdded.Subscribe(
      this, [&](const MessageEventArguments& message) { shown.push_back(message.Message); });
  // The message has to name the shortfall: with 120 coins, for example, it would be 300 - 120 =
  // 180.
  const int32_t coins = Coins();
  engine::testing::Tap(*engine::FindComponent<UIInventoryItemPreviewHierarchy>()->button->Button);
  Step(5);
  EXPECT_THAT(shown, ::testing::ElementsAre(Format(FreeText("UI_NotEnough_More"),
                                                   FreeText("UI_NotEnough_coins"), 300 - coins)))
      << "with how many are missing";
  EXPECT_EQ(model->currentTab.Value(), MainUiModel::Tab::Shop);
  EXPECT_EQ(Coins(), coins) << "nothing is bought";
  StepSeconds(0.3);
  SaveShot("not-enough-coins");
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// A tab where nothing is equipped and nothing was shown selects its first open item, so that the
// preview never shows another tab's item under it.
TEST_F(InventoryScreenGameTest, ATabWithNothingEquippedShowsItsFirstOpenItem) {
  StartAndOpenLevel();
  Submit(DebugChangeLevelCommand{.levelType = 1, .addLevels = 2});
  Step(120);
  Permanent()->GetSharedObject<MainUiModel>()->currentTab.Set(MainUiModel::Tab::Inventory);
  Step(30);
  ASSERT_TRUE(Inventory()->IsActive());
  // The preview starts on an item of another tab, so the check after the switch would notice if it
  // stayed there.
  InventoryItemModel* rifle = Inventory()->Preview().Item;
  ASSERT_TRUE(rifle && rifle->Equipped()) << "the rifles tab shows the equipped rifle";
  const auto preview = engine::FindComponent<UIInventoryItemPreviewHierarchy>();
  const auto tabs = engine::FindComponent<UIInventoryTabsHierarchy>();
  ASSERT_TRUE(tabs && tabs->tabs.size() == 5);

  // The tab enum counts from 1 and the vector from 0, so the pistols, tab 1, are at index 0 and
  // the rifles, tab 2, at index 1.
  engine::testing::Tap(*tabs->tabs[static_cast<size_t>(InventoryTabEnum::Masks) - 1]->button);
  Step(10);
  UIInventoryScrollItemController* selected = Inventory()->Scroll().SelectedItem;
  ASSERT_NE(selected, nullptr);
  InventoryItemModel* mask = selected->Item;
  EXPECT_EQ(mask->TabId(), static_cast<int32_t>(InventoryTabEnum::Masks));
  EXPECT_FALSE(mask->Locked()) << "the open mask comes before the locked ones";
  EXPECT_FALSE(mask->Equipped());
  // The grid's selection, the preview and the holder's memory for the tab must all agree on the
  // same item model.
  EXPECT_EQ(Inventory()->Preview().Item, mask);
  EXPECT_EQ(preview->title->GetText(), mask->Title());
  const auto holder = Permanent()->GetSharedObject<SelectedInventoryItemHolder>();
  EXPECT_EQ(holder->LastSelectedInTabs[InventoryTabEnum::Masks], mask);
  const auto cells = engine::FindComponents<UIInventoryScrollItemHierarchy>();
  // Counting over all cells also catches a highlight left on from an earlier selection, which a
  // look at the selected cell alone would miss.
  EXPECT_EQ(std::ranges::count_if(cells, [](auto* cell) { return cell->selection->ActiveSelf(); }),
            1);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// Half a second after the screen opens, the grid scrolls to the selection. When the level ends in
// a long frame while it scrolls, the scroll stops with the screen instead of ending on the level's
// services, which are gone.
TEST_F(InventoryScreenGameTest, ALevelThatEndsWhileTheGridScrollsStopsTheScroll) {
  StartAndOpenLevel();
  Permanent()->GetSharedObject<MainUiModel>()->currentTab.Set(MainUiModel::Tab::Inventory);
  // Just past the half-second delay, so the scroll has begun and is still running when the level
  // is changed.
  StepSeconds(0.6);
  ASSERT_TRUE(Inventory()->IsActive());
  // This reference does not keep the level alive: it turns false once the context is gone, which
  // the wait below relies on.
  const Ref<Context> level = Inventory()->context;
  Permanent()->GetSharedObject<GameStateManager>()->SetLevelType(GameStateEnum::Campaign);
  // Makes the next frame a long one, a full second, so the scroll's remaining time and the level
  // change fall together.
  clock_.Advance(1);
  ASSERT_TRUE(StepUntil([&] { return !level; }, 600));
  // Gives a scroll that had outlived its level time to run on and throw, before the logged
  // exceptions are checked.
  StepSeconds(1);
  EXPECT_THAT(TakeLoggedExceptions(), ::testing::IsEmpty());
  TakeReports();
}

}  // namespace
}  // namespace zavudu::testing
