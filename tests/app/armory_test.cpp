#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/store/content.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/mobs/player_mob_holder.h"
#include "meta/inventory/inventory_item_model.h"
#include "meta/inventory/inventory_manager.h"
#include "meta/inventory/ui_inventory_views.h"
#include "meta/items/item_stat_views.h"
#include "meta/menu/main_ui_model.h"
#include "meta/menu/ui_main_menu_hierarchy.h"
#include "model/commands/shared_commands_manager.h"
#include "model/money/money_commands.h"
#include "services/ads/ad_placeholder_view.h"
#include "shop/ads/tickets_rewarded_button.h"
#include "support/app/game_test.h"
#include "support/engine/touches.h"
#include "tables/economy/item_tables.h"
#include "tables/ids/economy_ids.h"

namespace zavudu::testing {
namespace {

/// The theme's red, in which a price that the player cannot pay is drawn.
constexpr engine::Color kShort{1.0f, 90 / 255.0f, 90 / 255.0f, 1.0f};

/// The armory of a player who has won the first stage, on a small phone's screen.
class ArmoryTest : public GameTest {
 protected:
  ArmoryTest() {
    options_.screen = {360, 640};
    engine_->SetScreen(options_.screen);
  }

  void OpenTheArmory() {
    TapTab(MainUiModel::Tab::Inventory);
    ASSERT_TRUE(engine::FindComponent<UIInventoryHierarchy>());
  }

  /// The tab's cards that a finger can open: shown and not locked.
  static std::vector<UIInventoryScrollItemHierarchy*> Cards() {
    std::vector<UIInventoryScrollItemHierarchy*> cards;
    for (UIInventoryScrollItemHierarchy* card :
         engine::FindComponents<UIInventoryScrollItemHierarchy>())
      if (card->Object().ActiveInHierarchy() && !card->lockIcon->ActiveSelf() &&
          engine::TouchPointOf(*card->button))
        cards.push_back(card);
    return cards;
  }

  /// The shown card priced at 300 coins.
  static UIInventoryScrollItemHierarchy* PricedCard() {
    for (UIInventoryScrollItemHierarchy* card : Cards())
      if (card->price->Object().ActiveInHierarchy() && card->price->Label->GetText() == "300")
        return card;
    return nullptr;
  }

  void Open(UIInventoryScrollItemHierarchy& card) {
    engine::testing::Tap(*card.button);
    StepSeconds(0.3);
  }

  static UIInventoryItemPreviewHierarchy& Preview() {
    return *engine::FindComponent<UIInventoryItemPreviewHierarchy>();
  }

  /// The shown item's magazine stat, when its panel shows one.
  static UIItemStatHierarchy* Magazine() {
    for (UIItemStatsHierarchy* panel : engine::FindComponents<UIItemStatsHierarchy>()) {
      if (!panel->Object().ActiveInHierarchy()) continue;
      for (const auto& stat : panel->stats)
        if (stat->stat == ItemStat::Ammo && stat->Object().ActiveInHierarchy()) return stat.Get();
    }
    return nullptr;
  }

  /// The armory's button of the main menu's tab bar, where a finger reaches it.
  static UIMainMenuButtonHierarchy* ArmoryButton() {
    for (UIMainMenuHierarchy* bar : engine::FindComponents<UIMainMenuHierarchy>())
      for (const auto& each : bar->buttons)
        if (each->tab == MainUiModel::Tab::Inventory && engine::TouchPointOf(*each->button))
          return each.Get();
    return nullptr;
  }

  /// The titles of the tabs and cards that show a badge, and whether the main menu's armory
  /// button shows one ("Armory").
  std::vector<std::string> Badges() {
    std::vector<std::string> badges;
    if (UIMainMenuButtonHierarchy* armory = ArmoryButton();
        armory && armory->notification && armory->notification->ActiveSelf())
      badges.push_back("Armory");
    const std::vector<UIInventoryTabHierarchy*> tabs = ArmoryTabs();
    for (size_t i = 0; i < tabs.size(); ++i) {
      if (tabs[i]->notif->ActiveSelf()) badges.push_back(tabs[i]->inactiveState->Title->GetText());
      TapTheArmoryTab(i);
      for (UIInventoryScrollItemHierarchy* card :
           engine::FindComponents<UIInventoryScrollItemHierarchy>())
        if (card->Object().ActiveInHierarchy() && card->notif->ActiveSelf())
          badges.push_back(tabs[i]->inactiveState->Title->GetText() + " card");
    }
    return badges;
  }
};

// Every weapon's magazine is drawn as its rounds: as many lit as it holds, and as many drawn as the
// largest magazine of its kind, so that a rifle's five rounds read as five of six and a pistol's
// twelve as twelve of fourteen, where one long track of fifty read as no ammo.
TEST_F(ArmoryTest, EveryMagazineIsDrawnAsItsRounds) {
  ASSERT_NO_FATAL_FAILURE(WinTheFirstStage());
  ASSERT_NO_FATAL_FAILURE(OpenTheArmory());
  std::map<std::string, std::pair<int, int>> seen;
  for (size_t tab = 0; tab < 3; ++tab) {
    TapTheArmoryTab(tab);
    for (UIInventoryScrollItemHierarchy* card : Cards()) {
      Open(*card);
      const UIItemStatHierarchy* magazine = Magazine();
      ASSERT_TRUE(magazine && magazine->sectionsProgress) << Preview().title->GetText();
      int lit = 0, drawn = 0;
      for (const auto& round : magazine->sectionsProgress->sections) {
        if (!round->Object().ActiveInHierarchy()) continue;
        ++drawn;
        if (round->fill->ActiveInHierarchy()) ++lit;
      }
      seen[Preview().title->GetText()] = {lit, drawn};
    }
  }
  const std::map<std::string, std::pair<int, int>> expected = {
      {"Twin pistols", {12, 14}},  {"Gold pistols", {14, 14}}, {"Ranger rifle", {5, 6}},
      {"Crimson carbine", {6, 6}}, {"Recurve bow", {1, 1}},    {"Crank gun", {40, 50}}};
  EXPECT_EQ(seen, expected) << "the storm gun, of 50, is still locked";
  // None holds more rounds than the row, which would draw it as the storm gun's belt.
  const auto rounds = static_cast<float>(Magazine()->sectionsProgress->sections.size());
  for (const RowRef<ItemEntry>& item : Permanent()->FindContent()->GetSorted<ItemEntry>()) {
    for (const RowRef<ItemStatsEntry>& row : item->Stats) {
      if (row->Stat.Id() == static_cast<int32_t>(ItemStat::Ammo) && !row->Infinity) {
        EXPECT_LE(row->Value, rounds) << "item " << item->Id;
      }
    }
  }
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// A badge marks an item that the player has not looked at: opening a tab looks at the item that it
// selects, and the tab keeps its badge while another of its items is unseen. Once every open item
// has been looked at, no tab, card or main-menu button shows one, after a relaunch too.
TEST_F(ArmoryTest, TheBadgesGoOnceEachNewItemHasBeenLookedAt) {
  ASSERT_NO_FATAL_FAILURE(WinTheFirstStage());
  ASSERT_TRUE(ArmoryButton());
  EXPECT_TRUE(ArmoryButton()->notification->ActiveSelf());
  ASSERT_NO_FATAL_FAILURE(OpenTheArmory());
  TapTheArmoryTab(1);
  EXPECT_TRUE(ArmoryTabs()[1]->notif->ActiveSelf()) << "the carbine and the bow are still unseen";
  for (size_t tab = 0; tab < ArmoryTabs().size(); ++tab) {
    TapTheArmoryTab(tab);
    for (UIInventoryScrollItemHierarchy* card : Cards()) {
      Open(*card);
      EXPECT_FALSE(card->notif->ActiveSelf()) << Preview().title->GetText();
    }
  }
  EXPECT_EQ(Badges(), std::vector<std::string>{});
  RelaunchGame();
  StepSeconds(3);
  PassTheScreensBefore();
  StepSeconds(1);
  ASSERT_TRUE(ArmoryButton());
  EXPECT_FALSE(ArmoryButton()->notification->ActiveSelf()) << "after a relaunch";
  ASSERT_NO_FATAL_FAILURE(OpenTheArmory());
  EXPECT_EQ(Badges(), std::vector<std::string>{}) << "after a relaunch";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// An item that the player cannot pay with coins, which the shop sells, keeps its green Buy, whose
// tap opens the shop and buys nothing; its price, on the preview and on its card, is drawn in red
// until the player has the coins, when the same tap buys it.
TEST_F(ArmoryTest, APriceThatThePlayerCannotPayIsRedAndItsBuyOpensTheShop) {
  ASSERT_NO_FATAL_FAILURE(WinTheFirstStage());
  ASSERT_NO_FATAL_FAILURE(SetCoins(225));
  ASSERT_NO_FATAL_FAILURE(OpenTheArmory());
  TapTheArmoryTab(1);
  UIInventoryScrollItemHierarchy* carbine = PricedCard();
  ASSERT_TRUE(carbine) << "the carbine, for 300 coins";
  EXPECT_EQ(carbine->price->Label->GetColor(), kShort) << "on the card";
  Open(*carbine);
  UIInventoryItemPreviewHierarchy& preview = Preview();
  ASSERT_EQ(preview.title->GetText(), "Crimson carbine");
  EXPECT_TRUE(preview.button->Button->Interactable()) << "coins can be had in the shop";
  EXPECT_EQ(preview.price->Label->GetColor(), kShort);
  SaveShot("armory-short-of-coins");
  engine::testing::Tap(*preview.button->Button);
  StepSeconds(1);
  EXPECT_EQ(Permanent()->GetSharedObject<MainUiModel>()->currentTab.Get(), MainUiModel::Tab::Shop);
  EXPECT_EQ(Coins(), 225) << "nothing bought";

  Permanent()->GetSharedObject<ISharedCommandsManager>()->Add(
      AddMoneyCommand{.Id = ZavuduRewardsContentMoney::Bucks, .Value = 75});
  ASSERT_NO_FATAL_FAILURE(OpenTheArmory());
  TapTheArmoryTab(1);
  ASSERT_EQ(Preview().title->GetText(), "Crimson carbine") << "the item last looked at";
  EXPECT_NE(Preview().price->Label->GetColor(), kShort) << "300 of 300";
  carbine = PricedCard();
  ASSERT_TRUE(carbine);
  EXPECT_NE(carbine->price->Label->GetColor(), kShort) << "on the card";
  engine::testing::Tap(*Preview().button->Button);
  StepSeconds(1);
  EXPECT_EQ(Coins(), 0);
  EXPECT_TRUE(carbine->equipped->ActiveSelf());
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// An item got for an ad equips itself as a bought one does, over the carbine just paid for: the
// bow's card takes the tick from the carbine's, and its preview shows no button. The carbine stays
// the player's, one "Equip" away, which gives it back the tick and the hero's hands for nothing.
TEST_F(ArmoryTest, AnItemGotForAnAdLeavesTheWeaponPaidForOwnedAndOneTapAway) {
  ASSERT_NO_FATAL_FAILURE(WinTheFirstStage());
  ASSERT_NO_FATAL_FAILURE(SetCoins(300));
  ASSERT_NO_FATAL_FAILURE(OpenTheArmory());
  TapTheArmoryTab(1);
  UIInventoryScrollItemHierarchy* carbine = PricedCard();
  ASSERT_TRUE(carbine);
  Open(*carbine);
  engine::testing::Tap(*Preview().button->Button);
  StepSeconds(1);
  ASSERT_EQ(Coins(), 0);
  EXPECT_TRUE(carbine->equipped->ActiveSelf()) << "bought, and equipped";

  UIInventoryScrollItemHierarchy* bow = nullptr;
  for (UIInventoryScrollItemHierarchy* card : Cards()) {
    Open(*card);
    if (Preview().title->GetText() == "Recurve bow") bow = card;
    if (bow) break;
  }
  ASSERT_TRUE(bow);
  ASSERT_TRUE(Preview().adsButton->Object().ActiveInHierarchy()) << "the bow is got for an ad";
  engine::testing::Tap(*Preview().adsButton->Button);
  ASSERT_TRUE(StepUntil([] { return engine::FindComponent<AdPlaceholderView>(); }, 120));
  // The ad's placeholder plays for three seconds, then pays.
  ASSERT_TRUE(StepUntil([] { return !engine::FindComponent<AdPlaceholderView>(); }, 600));
  StepSeconds(1);
  const auto model = [this](const std::string& title) -> InventoryItemModel& {
    for (const auto& item : Root().TryFindServiceDebug<InventoryManager>()->AllItems())
      if (item->Title() == title) return *item;
    throw std::runtime_error("no " + title);
  };
  EXPECT_TRUE(model("Recurve bow").Equipped());
  EXPECT_TRUE(bow->equipped->ActiveSelf());
  EXPECT_FALSE(carbine->equipped->ActiveSelf()) << "the tick has gone over to the bow";
  EXPECT_EQ(Preview().title->GetText(), "Recurve bow");
  EXPECT_FALSE(Preview().button->Object().ActiveInHierarchy()) << "an equipped item has none";
  EXPECT_FALSE(Preview().adsButton->Object().ActiveInHierarchy());
  SaveShot("armory-bow-got-for-an-ad");

  EXPECT_TRUE(model("Crimson carbine").Bought()) << "the carbine is still the player's";
  Open(*carbine);
  ASSERT_TRUE(Preview().button->Object().ActiveInHierarchy());
  EXPECT_EQ(Preview().button->Label->GetText(), "Equip");
  EXPECT_FALSE(Preview().price->Object().ActiveInHierarchy()) << "nothing to pay again";
  engine::testing::Tap(*Preview().button->Button);
  StepSeconds(1);
  EXPECT_TRUE(carbine->equipped->ActiveSelf());
  EXPECT_FALSE(bow->equipped->ActiveSelf());
  EXPECT_EQ(Coins(), 0);
  EXPECT_TRUE(model("Crimson carbine").Equipped());
  SaveShot("armory-carbine-equipped-again");
  const int32_t carbineId = model("Crimson carbine").ItemEntry->Id;
  PressBack();
  ASSERT_TRUE(PlayUntil([this] {
    PassTheScreensBefore();
    return Playing();
  }));
  const auto holder = Root().TryFindServiceDebug<PlayerMobHolder>();
  EXPECT_TRUE(StepUntil([&] {
    for (const auto& [slot, item] : holder->Mob->Items)
      if (item && item->Id == carbineId) return true;
    return false;
  })) << "the hero fights the next wave with the carbine";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

}  // namespace
}  // namespace zavudu::testing
