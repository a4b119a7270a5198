#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/input/hit_test.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/mobs/player_mob_holder.h"
#include "gameplay/stats/stat_model.h"
#include "meta/inventory/inventory_item_model.h"
#include "meta/inventory/inventory_manager.h"
#include "model/commands/shared_commands_manager.h"
#include "model/inventory/inventory_commands.h"
#include "model/money/money_commands.h"
#include "shop/ads/tickets_rewarded_button.h"
#include "support/app/game_test.h"
#include "support/engine/touches.h"
#include "tables/economy/item_tables.h"
#include "tables/ids/economy_ids.h"
#include "tables/ids/stat_ids.h"
#include "ui/battle/failed/ui_marlo_level_failed.h"
#include "ui/framework/views.h"

// The gun that the armory shows equipped is the gun in the hero's hands: in the wave where it was
// bought, after a revival there or after a relaunch on the defeat, after a relaunch in the wave,
// and in the stage played again once left. A gun tried in the wave stays in the revived hero's
// hands.

namespace zavudu::testing {
namespace {

/// The armory's "Crimson carbine": its inventory row and the weapon it grants.
constexpr int32_t kCarbineInventoryItem = 5;
constexpr int32_t kCarbine = 2006;
/// The "Ranger rifle" that every player and the first hero start with.
constexpr int32_t kRangerRifle = 2001;
constexpr int32_t kWeaponSlot = 2;

class CarriedWeaponTest : public GameTest {
 protected:
  PlayerMobController& Player() { return *Root().TryFindServiceDebug<MobsManager>()->Player(); }
  InventoryManager& Inventory() { return *Permanent()->GetSharedObject<InventoryManager>(); }

  /// The weapon row in the hero's hands; 0 for none.
  int32_t WeaponInHands() {
    const RowRef<ItemEntry>* weapon = Player().Items.Find(kWeaponSlot);
    return weapon && *weapon ? weapon->Id() : 0;
  }
  float Damage() { return Player().GetStat(GameStats::Damage)->InitialValue(); }

  /// The first wave plays with the Ranger rifle; the carbine is then bought and equipped in the
  /// armory, as from the tab bar during the wave, and is put in the hero's hands. Returns the
  /// carbine's damage.
  float PlayAndEquipTheCarbine() {
    StartAndPlay();
    EXPECT_EQ(WeaponInHands(), kRangerRifle);
    const float rifleDamage = Damage();
    InventoryItemModel* carbine = Inventory().GetItemWithItemId(kCarbine);
    EXPECT_TRUE(carbine);
    if (!carbine) return 0;
    EXPECT_EQ(carbine->Entry.Id(), kCarbineInventoryItem);
    const auto commands = Permanent()->GetSharedObject<ISharedCommandsManager>();
    for (const auto& [money, price] : carbine->Price.Values)
      commands->Add(AddMoneyCommand{.Id = money, .Value = price.Value});
    commands->Add(PurchaseInventoryItemCommand{.InventoryItemId = kCarbineInventoryItem});
    Inventory().Equip(*carbine, false);
    EXPECT_TRUE(StepUntil([&] { return WeaponInHands() == kCarbine && Playing(); }));
    EXPECT_TRUE(carbine->Equipped());
    EXPECT_NE(Damage(), rifleDamage) << "the carbine hits harder";
    return Damage();
  }

  /// An enemy shoots the hero dead; the defeat screen once a finger can press its buttons.
  UIMarloLevelFailedHierarchy* Die() {
    EXPECT_TRUE(LetAnEnemyKillThePlayer());
    return Defeat();
  }
  UIMarloLevelFailedHierarchy* Defeat() {
    UIMarloLevelFailedHierarchy* failed = nullptr;
    const bool shown = StepUntil([&] {
      failed = engine::FindComponent<UIMarloLevelFailedHierarchy>();
      return failed && failed->Object().ActiveInHierarchy() && failed->restoreButton &&
             failed->restoreButton->Button &&
             engine::TouchPointOf(*failed->restoreButton->Button) && failed->fadedButton &&
             engine::TouchPointOf(*failed->fadedButton->Button);
    });
    EXPECT_TRUE(shown) << "the defeat screen";
    return shown ? failed : nullptr;
  }

  /// Pays the revival with a ticket, as a player who has one does, and waits for the wave.
  void Revive(UIMarloLevelFailedHierarchy& failed) {
    Permanent()->GetSharedObject<ISharedCommandsManager>()->Add(
        AddMoneyCommand{.Id = ZavuduRewardsContentMoney::Tickets, .Value = 1});
    Step(2);
    engine::testing::Tap(*failed.restoreButton->Button);
    ASSERT_TRUE(PlayUntil([&] { return Playing() && !Player().IsDead(); }, 600));
    EXPECT_EQ(Player().Health()->Value(), Player().Health()->InitialValue()) << "in full health";
  }

  /// The carbine is in the hero's hands, and its stats are his.
  void ExpectTheCarbine(float damage) {
    EXPECT_EQ(WeaponInHands(), kCarbine);
    EXPECT_EQ(Damage(), damage);
    EXPECT_TRUE(Inventory().GetItemWithItemId(kCarbine)->Equipped()) << "as the armory shows";
    for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
  }
};

TEST_F(CarriedWeaponTest, AHeroRevivedAfterARelaunchOnHisDefeatFiresTheGunEquipped) {
  const float damage = PlayAndEquipTheCarbine();
  Die();
  RelaunchGame();
  UIMarloLevelFailedHierarchy* failed = Defeat();
  ASSERT_TRUE(failed);
  Revive(*failed);
  ExpectTheCarbine(damage);
}

TEST_F(CarriedWeaponTest, AHeroRevivedInTheWaveHeFellInFiresTheGunEquipped) {
  const float damage = PlayAndEquipTheCarbine();
  UIMarloLevelFailedHierarchy* failed = Die();
  ASSERT_TRUE(failed);
  Revive(*failed);
  ExpectTheCarbine(damage);
}

// A weapon tried in the wave, put in the hands and not bought, stays there when the hero revives.
TEST_F(CarriedWeaponTest, AWeaponTriedInTheWaveStaysInTheHandsOfTheRevivedHero) {
  StartAndPlay();
  InventoryItemModel* carbine = Inventory().GetItemWithItemId(kCarbine);
  ASSERT_TRUE(carbine && !carbine->Bought());
  Root().TryFindServiceDebug<PlayerMobHolder>()->TryEquipOnMob(carbine);
  ASSERT_TRUE(StepUntil([&] { return WeaponInHands() == kCarbine && Playing(); }));
  const float damage = Damage();
  UIMarloLevelFailedHierarchy* failed = Die();
  ASSERT_TRUE(failed);
  Revive(*failed);
  EXPECT_EQ(WeaponInHands(), kCarbine);
  EXPECT_EQ(Damage(), damage);
  EXPECT_TRUE(Inventory().GetItemWithItemId(kRangerRifle)->Equipped()) << "the armory's is kept";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

TEST_F(CarriedWeaponTest, AGameClosedInTheMiddleOfAWaveOpensWithTheGunEquipped) {
  const float damage = PlayAndEquipTheCarbine();
  RelaunchGame();
  ASSERT_TRUE(PlayUntil([&] { return Playing(); }));
  ExpectTheCarbine(damage);
}

TEST_F(CarriedWeaponTest, AStageLeftAndPlayedAgainStartsWithTheGunEquipped) {
  const float damage = PlayAndEquipTheCarbine();
  UIMarloLevelFailedHierarchy* failed = Die();
  ASSERT_TRUE(failed);
  engine::testing::Tap(*failed->fadedButton->Button);
  ASSERT_TRUE(StepUntil([&] { return !Playing(); }));
  ASSERT_TRUE(PlayUntil([&] { return Playing() && !Player().IsDead(); }));
  ExpectTheCarbine(damage);
}

}  // namespace
}  // namespace zavudu::testing
