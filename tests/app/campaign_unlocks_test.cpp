/*
 * Sets the campaign's completed-level count directly, relaunches the game onto it, then issues
 * LoseProgressCommand and checks that the count drops while what was open stays open. One test
 * compares menu tabs and inventory items within the same run; the other counts open contract slots
 * across a further relaunch. Both read state through lambdas that look their service up at each
 * call, so no pointer is kept from an earlier read.
 */
#include "core/context/context.h"
#include "gameplay/contracts/contract_levels_provider.h"
#include "gameplay/levels/campaign_levels_provider.h"
#include "meta/inventory/inventory_item_model.h"
#include "meta/inventory/inventory_manager.h"
#include "meta/menu/main_menu_notifications_provider.h"
#include "model/commands/shared_commands_manager.h"
#include "model/levels/level_commands.h"
#include "model/schema/campaign_models.h"
#include "model/store/shared_model_manager.h"
#include "support/app/game_test.h"
#include "ui/framework/elements/ui_manager.h"

namespace zavudu::testing {
namespace {

using Tab = MainUiModel::Tab;

class CampaignUnlocksTest : public GameTest {};

// The tabs and items that the campaign unlocked stay unlocked when a lost stage sends the player
// back to its first wave.
TEST_F(CampaignUnlocksTest, WhatTheCampaignUnlockedStaysUnlockedAfterALostStage) {
  StartAndPlay();
  CampaignLevelsProvider::SetLevelsComplete(*Permanent(), 3);
  RelaunchGame();
  ASSERT_TRUE(PlayUntil([this] { return Playing(); }));
  const auto menu = [this] {
    return Root()
        .TryFindServiceDebug<UIManager>()
        ->context->GetSharedObject<MainMenuNotificationsProvider>();
  };
  // Locked() is negated and added as 0 or 1, so two unlocked items among five give 2.
  const auto unlockedItems = [this] {
    int count = 0;
    for (const auto& item : Permanent()->GetSharedObject<InventoryManager>()->AllItems())
      count += !item->Locked();
    return count;
  };
  // Records which tabs are open before the loss, since only those have to survive it; a tab that
  // is locked here is not checked later.
  std::vector<Tab> open;
  for (const Tab tab : {Tab::Shop, Tab::Inventory, Tab::Contracts, Tab::CityBuilder})
    if (!menu()->IsLocked(tab)) open.push_back(tab);
  // Keeps the later loop over the open tabs from passing on an empty list.
  ASSERT_TRUE(std::ranges::find(open, Tab::Inventory) != open.end()) << "the armory is open";
  const int items = unlockedItems();

  Permanent()->GetSharedObject<ISharedCommandsManager>()->Add(LoseProgressCommand{});
  Step(2);
  // Without this drop from 3 to 0, the checks below would pass on a loss that never took effect.
  ASSERT_EQ(Permanent()
                ->GetSharedObject<ISharedModelManager>()
                ->GetNode<ZavuduCampaignSharedModel>()
                ->TotalLevelsComplete(),
            0)
      << "back at the chapter's first wave";
  for (const Tab tab : open) EXPECT_FALSE(menu()->IsLocked(tab)) << static_cast<int>(tab);
  // Equality fails on an item gained as well as on one locked again.
  EXPECT_EQ(unlockedItems(), items);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// The contracts that the campaign opened stay open when a lost stage sends the player back to the
// stage's first wave, after a relaunch too: the second slot opens with the second stage's second
// wave, and losing its third leaves it open.
TEST_F(CampaignUnlocksTest, TheContractsThatTheCampaignOpenedStayOpenAfterALostStage) {
  StartAndPlay();
  // Six levels put the player two waves into a stage that begins at 4, so the loss below takes the
  // count from 6 to 4, not to 0.
  CampaignLevelsProvider::SetLevelsComplete(*Permanent(), 6);
  const auto contracts = [this] { return Permanent()->GetSharedObject<ContractLevelsProvider>(); };
  // Dereferences the optional Contracts(), so each call must come after a wait for it to hold a
  // value.
  const auto openSlots = [&] {
    int open = 0;
    for (const auto& [slot, contract] : *contracts()->Contracts())
      open += !contract.isLevelRequired;
    return open;
  };
  RelaunchGame();
  ASSERT_TRUE(PlayUntil([&] { return Playing() && contracts()->Contracts(); }));
  ASSERT_EQ(openSlots(), 2) << "the first two slots open after the second stage's second wave";

  Permanent()->GetSharedObject<ISharedCommandsManager>()->Add(LoseProgressCommand{});
  Step(2);
  RelaunchGame();
  TapTab(MainUiModel::Tab::Contracts);
  ASSERT_TRUE(StepUntil([&] { return contracts()->Contracts().has_value(); }, 300));
  ASSERT_EQ(Permanent()
                ->GetSharedObject<ISharedModelManager>()
                ->GetNode<ZavuduCampaignSharedModel>()
                ->TotalLevelsComplete(),
            4)
      << "back at the second stage's first wave";
  EXPECT_EQ(openSlots(), 2);
  EXPECT_TRUE(contracts()->IsUnlocked());
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

}  // namespace
}  // namespace zavudu::testing
