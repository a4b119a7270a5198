#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content/store/content.h"
#include "core/context/context.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/templates/template.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/graphics/ui_image.h"
#include "meta/inventory/inventory_item_model.h"
#include "meta/inventory/inventory_manager.h"
#include "model/bonuses/bonus_commands.h"
#include "model/bonuses/bonus_elements_utils.h"
#include "model/bonuses/bonus_roll.h"
#include "model/commands/shared_commands_manager.h"
#include "model/inventory/chest_commands.h"
#include "model/money/money_utils.h"
#include "model/schema/inventory_models.h"
#include "model/store/shared_model_manager.h"
#include "shop/widgets/shop_widget_views.h"
#include "shop/widgets/ui_label_icon_bonus_slot.h"
#include "support/app/game_test.h"
#include "tables/economy/ad_tables.h"
#include "tables/economy/bonus_tables.h"
#include "tables/economy/item_tables.h"
#include "tables/economy/money_tables.h"
#include "tables/economy/shop_item_tables.h"
#include "tables/ids/economy_ids.h"
#include "tables/levels/contract_tables.h"
#include "tables/levels/reward_tables.h"

// The shipped economy content against the ids and element types that the code relies on.

namespace zavudu::testing {
namespace {

constexpr int32_t kDailyGift = 212;
constexpr int32_t kCarbine = 2006;
constexpr int32_t kStarterPack = 201;

class EconomyContentTest : public GameTest {
 protected:
  /// Started and past the consent, so that the content and the player model are in.
  void SetUp() override {
    StartGame();
    ASSERT_TRUE(GiveConsent());
  }

  const Content& Store() { return *Permanent()->FindContent(); }
  ISharedModelManager& Models() { return *Permanent()->GetSharedObject<ISharedModelManager>(); }
  BonusPlayerModelUtils& Bonuses() {
    return *Permanent()->GetSharedObject<BonusPlayerModelUtils>();
  }
  int32_t Value(int32_t money) { return MoneyUtils::GetValue(Models(), money); }
  /// Every currency's balance, by id, but energy, which comes back with time.
  std::map<int32_t, int32_t> Wallet() {
    std::map<int32_t, int32_t> wallet;
    for (const auto& money : Store().GetMap<MoneyEntry>()) {
      if (money->Id != Money::Token) wallet[money->Id] = Value(money->Id);
    }
    return wallet;
  }
};

TEST_F(EconomyContentTest, TheCurrencyConstantsNameTheShippedCurrencies) {
  const std::pair<int32_t, const char*> named[] = {
      {ZavuduRewardsContentMoney::Bucks, "coins"},
      {ZavuduRewardsContentMoney::Crystals, "gems"},
      {ZavuduCityBuilderContentMoney::Hummer, "bricks"},
      {Money::Hummer, "bricks"},
      {ZavuduRewardsContentMoney::Tickets, "tickets"},
      {Money::Token, "energy"}};
  for (const auto& [id, techTitle] : named) {
    const RowRef<MoneyEntry> money = Store().Get<MoneyEntry>(id);
    ASSERT_TRUE(money) << id;
    EXPECT_EQ(money->TechTitle, techTitle) << id;
  }
  EXPECT_FALSE(Store().Get<MoneyEntry>(Money::TestMoney)) << "no test money ships";
  EXPECT_EQ(Store().GetSettings<CommonAdsSettingsEntry>()->AdsTickets.Id(),
            ZavuduRewardsContentMoney::Tickets);
}

TEST_F(EconomyContentTest, AddingABonusRollsItsSubBonusAndRepeatsTheSameDraw) {
  const BonusRoll& roll = *Permanent()->GetSharedObject<BonusRoll>();
  ASSERT_EQ(roll.GetTypeId("bonus"), 4);
  const auto before = Wallet();
  Bonuses().AddBonus(kDailyGift, 3, 7, 0);
  Step();
  // One weighted draw of the surprise, three times over from the same seed: one currency gains
  // three equal amounts.
  std::vector<std::pair<int32_t, int32_t>> gained;
  for (const auto& [id, value] : Wallet()) {
    if (value != before.at(id)) gained.emplace_back(id, value - before.at(id));
  }
  ASSERT_EQ(gained.size(), 1u);
  EXPECT_EQ(gained[0].second % 3, 0);
  const int32_t once = gained[0].second / 3;
  const std::set<std::pair<int32_t, int32_t>> surprises = {{ZavuduRewardsContentMoney::Bucks, 100},
                                                           {ZavuduRewardsContentMoney::Bucks, 250},
                                                           {ZavuduRewardsContentMoney::Crystals, 3},
                                                           {ZavuduRewardsContentMoney::Tickets, 1}};
  EXPECT_TRUE(surprises.contains({gained[0].first, once})) << gained[0].first << " " << once;
}

TEST_F(EconomyContentTest, AddingSingleItemsOfATypeGivesOneUnitEach) {
  const int32_t moneyType = Permanent()->GetSharedObject<BonusRoll>()->GetTypeId("money");
  const int32_t tickets = Value(ZavuduRewardsContentMoney::Tickets);
  Bonuses().AddBonus(ZavuduRewardsContentMoney::Tickets, 2, 0, moneyType);
  Step();
  EXPECT_EQ(Value(ZavuduRewardsContentMoney::Tickets), tickets + 2);
}

// No screen offers the timed chest yet; its commands take the shipped row all the same.
TEST_F(EconomyContentTest, TheTimedChestPaysItsBonusEachTimeItIsTaken) {
  const RowRef<ChestWithTimerEntry> row = Store().Get<ChestWithTimerEntry>(1);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->Timer, 4 * 3600);
  EXPECT_EQ(row->LevelToUnlock.Id(), 4);
  const auto chest = Models().GetNode<ChestWithTimerSharedModel>();
  EXPECT_EQ(chest->EntryId(), 0) << "a new player has no timed chest";

  auto& commands = *Permanent()->GetSharedObject<ISharedCommandsManager>();
  const auto before = Wallet();
  commands.Add(ActivateChestTimerCommand{.id = 1});
  commands.Add(UnlockChestWithTimerCommand{});
  commands.Add(TakeChestWithTimerCommand{});
  Step();
  EXPECT_TRUE(chest->IsUnlocked() && chest->IsBought());
  EXPECT_EQ(Value(ZavuduRewardsContentMoney::Bucks),
            before.at(ZavuduRewardsContentMoney::Bucks) + 300);
  EXPECT_EQ(Value(ZavuduRewardsContentMoney::Crystals),
            before.at(ZavuduRewardsContentMoney::Crystals) + 10);
  commands.Add(TakeChestWithTimerCommand{});
  Step();
  EXPECT_EQ(Value(ZavuduRewardsContentMoney::Bucks),
            before.at(ZavuduRewardsContentMoney::Bucks) + 600);
}

TEST_F(EconomyContentTest, AnInventoryItemShowsItsTypeTitleAndModel) {
  InventoryItemModel* carbine =
      Permanent()->GetSharedObject<InventoryManager>()->GetItemWithItemId(kCarbine);
  ASSERT_TRUE(carbine && carbine->ViewData);
  const ItemViewData& data = *carbine->ViewData;
  EXPECT_EQ(data.title, "Crimson carbine");
  EXPECT_EQ(data.rarity.Id(), carbine->BonusItem->levelRarity.ResultRarity());
  EXPECT_EQ(data.icon.Id(), carbine->ItemEntry->ItemType.Entry()->Icon.Id());
  EXPECT_EQ(data.graphics.Id(), carbine->ItemEntry->ModelId.Id());
  EXPECT_NE(data.graphics.Id(), 0);
  EXPECT_EQ(data.count, 1);

  // Its model comes later, from its bundle, as a new object for the caller.
  const auto view = carbine->BonusItem->Utils().GetViewController(*carbine->BonusItem);
  ASSERT_TRUE(view);
  auto made = std::make_shared<engine::SceneObject*>(nullptr);
  view->TryCreateGraphics(
      *carbine->BonusItem, *Permanent(),
      ItemGraphicsCallback::Unowned([made](engine::SceneObject& model) { *made = &model; }));
  ASSERT_TRUE(StepUntil([&] { return *made != nullptr; }));
  EXPECT_NE((*made)->GetComponentInChildren<engine::MeshRenderer>(), nullptr);
  (*made)->Destroy();
}

// The starter pack's fox mask shows a still shot of itself in its slot, with the mask icon in the
// corner in place of the slot's own icon; a currency after it shows the slot as it was.
TEST_F(EconomyContentTest, ARewardSlotShowsAnItemsStillShotAndTypeIcon) {
  engine::SceneObject& object =
      engine::Instantiate(*engine::Resources().Load<engine::Template>("ui/shop/bonus_slot"));
  LabelIconHierarchy& view = *object.GetComponent<LabelIconHierarchy>();
  UIBonusSlotPictureHierarchy& shot = *object.GetComponent<UIBonusSlotPictureHierarchy>();
  UILabelIconBonusSlot slot(view, *Permanent());
  const DisplayRoll pack = RollForDisplay(*Permanent(), *Store().Get<BonusEntry>(kStarterPack));
  ASSERT_EQ(pack.shown.size(), 3u);

  slot.Init(pack.shown[2]);
  EXPECT_EQ(view.Label->GetText(), "+1");
  EXPECT_FALSE(view.Icon->Object().ActiveSelf());
  EXPECT_TRUE(shot.icon->Object().ActiveSelf());
  ASSERT_TRUE(StepUntil([&] { return shot.picture->Object().ActiveSelf(); }));
  EXPECT_TRUE(shot.picture->GetTexture());

  slot.Init(pack.shown[0]);
  EXPECT_EQ(view.Label->GetText(), "+10");
  EXPECT_TRUE(view.Icon->Object().ActiveSelf());
  EXPECT_FALSE(shot.icon->Object().ActiveSelf());
  EXPECT_FALSE(shot.picture->Object().ActiveSelf());
  slot.Dispose();
  object.Destroy();
}

/// What a bonus pays on average, in coins, gems and tickets: a rolled sub-bonus counts as the
/// weighted mean of its draws.
struct Payout {
  double coins = 0;
  double gems = 0;
  double tickets = 0;

  void Add(int32_t money, double amount) {
    if (money == ZavuduRewardsContentMoney::Bucks) coins += amount;
    if (money == ZavuduRewardsContentMoney::Crystals) gems += amount;
    if (money == ZavuduRewardsContentMoney::Tickets) tickets += amount;
  }
};

Payout PayoutOf(const BonusEntry& bonus) {
  Payout total;
  double weights = 0;
  for (const auto& element : bonus.Elements) weights += element->Weight;
  for (const auto& element : bonus.Elements) {
    const double share = weights > 0 ? element->Weight / weights : 1;
    const std::string& type = element->Type->TechTitle;
    if (type == "bonus") {
      const Payout inner = PayoutOf(*element->GetLink<BonusEntry>());
      total.coins += share * element->Value * inner.coins;
      total.gems += share * element->Value * inner.gems;
      total.tickets += share * element->Value * inner.tickets;
    } else if (type == "money") {
      total.Add(element->ObjectId(), share * element->Value);
    }
  }
  return total;
}

/// The amounts of a price or a reward.
Payout PayoutOf(const MoneyBatchEntry& batch) {
  Payout total;
  for (const auto& element : batch.Element) total.Add(element->Money.Id(), element->Amount);
  return total;
}

/// The coins of a price; 0 for one paid by an ad.
int32_t CoinPrice(const ShopItemsEntry& item) {
  int32_t coins = 0;
  for (const auto& price : item.Price)
    for (const auto& element : price->Price->Element)
      if (element->Money.Id() == ZavuduRewardsContentMoney::Bucks) coins += element->Amount;
  return coins;
}

bool ForAds(const ShopItemsEntry& item) {
  return std::ranges::any_of(item.Price, [](const auto& price) { return price->Price->ForAds; });
}

// A ticket pays for any ad, so a ticket is worth what the best ad pays (an ad that pays tickets
// too is worth the more); nothing sold for coins may pay back as many coins as it cost.
TEST_F(EconomyContentTest, NoShopItemSoldForCoinsPaysBackItsPriceInCoins) {
  double ticket = 0;
  for (const auto& item : Store().GetMap<ShopItemsEntry>()) {
    if (!ForAds(*item)) continue;
    for (const auto& [index, bonus] : item->BonusesByIndex()) {
      const Payout payout = PayoutOf(*bonus);
      ASSERT_LT(payout.tickets, 1) << item->AdminTitle << " pays a ticket for a ticket";
      ticket = std::max(ticket, payout.coins / (1 - payout.tickets));
    }
  }
  ASSERT_GT(ticket, 0) << "an ad pays coins";
  int32_t checked = 0;
  for (const auto& item : Store().GetMap<ShopItemsEntry>()) {
    const int32_t price = CoinPrice(*item);
    if (price == 0) continue;
    for (const auto& [index, bonus] : item->BonusesByIndex()) {
      const Payout payout = PayoutOf(*bonus);
      EXPECT_LT(payout.coins + payout.tickets * ticket, price)
          << item->AdminTitle << " sold for " << price << " coins pays back " << payout.coins
          << " coins and " << payout.tickets << " tickets, at " << ticket << " coins a ticket";
      ++checked;
    }
  }
  EXPECT_GE(checked, 5) << "the ticket bundle, the refill, the carbine and the two packs";
}

/// The fewest coins and the fewest gems that a ticket costs in what the shop sells again and again.
struct TicketPrice {
  double coins = std::numeric_limits<double>::infinity();
  double gems = std::numeric_limits<double>::infinity();

  /// What a payout buys back, in tickets, at these prices.
  double InTickets(const Payout& payout) const {
    return payout.tickets + payout.coins / coins + payout.gems / gems;
  }
};

TicketPrice CheapestTicket(const Content& store) {
  TicketPrice cheapest;
  for (const auto& item : store.GetMap<ShopItemsEntry>()) {
    if (!item->Consumable) continue;
    const auto& bonuses = item->BonusesByIndex();
    for (const auto& price : item->Price) {
      const auto bonus = bonuses.find(price->Index);
      if (price->Price->ForAds || bonus == bonuses.end()) continue;
      const double tickets = PayoutOf(*bonus->second).tickets;
      const Payout paid = PayoutOf(*price->Price);
      if (tickets <= 0) continue;
      if (paid.gems == 0) cheapest.coins = std::min(cheapest.coins, paid.coins / tickets);
      if (paid.coins == 0) cheapest.gems = std::min(cheapest.gems, paid.gems / tickets);
    }
  }
  return cheapest;
}

// A ticket stands in for an ad wherever one is asked, and the shop sells tickets for coins and for
// gems as often as the player likes. So nothing that an ad opens may pay, at the shop's cheapest
// ticket, a ticket back: the chests after a level, a contract that a refresh brings, a shop card,
// or tickets would buy ever more tickets.
TEST_F(EconomyContentTest, NothingThatATicketOpensPaysBackATicket) {
  const TicketPrice ticket = CheapestTicket(Store());
  ASSERT_TRUE(std::isfinite(ticket.coins) && std::isfinite(ticket.gems))
      << "the shop sells tickets for coins and for gems";

  std::vector<std::pair<std::string, Payout>> forAnAd;
  for (const auto& item : Store().GetMap<ShopItemsEntry>()) {
    if (!item->Consumable || !ForAds(*item)) continue;
    for (const auto& [index, bonus] : item->BonusesByIndex())
      forAnAd.emplace_back(item->AdminTitle, PayoutOf(*bonus));
  }
  const RowRef<ThreeChestsEntry> chests = Store().Get<ThreeChestsEntry>(1);
  ASSERT_TRUE(chests);
  forAnAd.emplace_back("the second chest", PayoutOf(*chests->SecondChest));
  forAnAd.emplace_back("the third chest", PayoutOf(*chests->ThirdChest));
  for (const auto& slot : Store().GetMap<ContractSlotsEntry>()) {
    if (slot->UpdatesCount <= 0 || !slot->UpdatePrice || !slot->UpdatePrice->ForAds) continue;
    for (const auto& type : slot->SlotContractTypes) {
      const ContractTypesEntry& contract = *type->ContractType;
      forAnAd.emplace_back(slot->AdminTitle + " slot's " + contract.AdminTitle,
                           PayoutOf(*contract.Reward));
    }
  }
  ASSERT_GE(forAnAd.size(), 6u) << "two shop cards, two chests and the contracts";

  for (const auto& [name, payout] : forAnAd) {
    EXPECT_LT(ticket.InTickets(payout), 1)
        << name << " pays " << payout.coins << " coins, " << payout.gems << " gems and "
        << payout.tickets << " tickets for a ticket, which costs " << ticket.coins << " coins or "
        << ticket.gems << " gems";
  }
}

}  // namespace
}  // namespace zavudu::testing
