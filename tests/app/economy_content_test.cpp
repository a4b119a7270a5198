#include <map>
#include <set>
#include <utility>
#include <vector>

#include "content/store/content.h"
#include "core/context/context.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "meta/inventory/inventory_item_model.h"
#include "meta/inventory/inventory_manager.h"
#include "model/bonuses/bonus_commands.h"
#include "model/bonuses/bonus_elements_utils.h"
#include "model/bonuses/bonus_roll.h"
#include "model/money/money_utils.h"
#include "model/store/shared_model_manager.h"
#include "support/app/game_test.h"
#include "tables/economy/ad_tables.h"
#include "tables/economy/item_tables.h"
#include "tables/economy/money_tables.h"
#include "tables/ids/economy_ids.h"

// The shipped economy content against the ids and element types that the code relies on.

namespace zavudu::testing {
namespace {

constexpr int32_t kDailyGift = 212;
constexpr int32_t kCarbine = 2006;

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
                                                           {ZavuduRewardsContentMoney::Tickets, 2}};
  EXPECT_TRUE(surprises.contains({gained[0].first, once})) << gained[0].first << " " << once;
}

TEST_F(EconomyContentTest, AddingSingleItemsOfATypeGivesOneUnitEach) {
  const int32_t moneyType = Permanent()->GetSharedObject<BonusRoll>()->GetTypeId("money");
  const int32_t tickets = Value(ZavuduRewardsContentMoney::Tickets);
  Bonuses().AddBonus(ZavuduRewardsContentMoney::Tickets, 2, 0, moneyType);
  Step();
  EXPECT_EQ(Value(ZavuduRewardsContentMoney::Tickets), tickets + 2);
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

}  // namespace
}  // namespace zavudu::testing
