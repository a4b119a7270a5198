#include "assets/audio/audio_manager.h"
#include "assets/audio/music_controller.h"
#include "core/context/context.h"
#include "engine/audio/audio_source.h"
#include "foundation/text/format.h"
#include "gameplay/contracts/contract_data.h"
#include "gameplay/contracts/contract_levels_provider.h"
#include "gameplay/levels/campaign_levels_provider.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/mobs/try_weapon_model.h"
#include "gameplay/scene/level_scene_controller.h"
#include "gameplay/states/game_state_manager.h"
#include "meta/contracts/contract_take_rule.h"
#include "meta/inventory/inventory_item_model.h"
#include "meta/inventory/inventory_manager.h"
#include "model/commands/shared_commands_manager.h"
#include "model/inventory/inventory_commands.h"
#include "model/money/money_commands.h"
#include "support/app/game_test.h"
#include "tables/economy/item_tables.h"
#include "tables/levels/chapter_tables.h"
#include "ui/framework/windows/windows_manager.h"

// A level's road through the game's own states: what the player carries, the trial he was
// offered, and what he hears as the level starts.

namespace zavudu::testing {
namespace {

/// The windows row of the weapon trial.
constexpr int32_t kTryWeaponWindow = 5;

class LevelFlowTest : public GameTest {
 protected:
  /// The level in play, or null between levels.
  const LevelArgs* Level() {
    const auto scene = Root().TryFindServiceDebug<LevelSceneController>();
    return scene && scene->SceneEntry() && Playing() ? &scene->levelArgs : nullptr;
  }
  PlayerMobController& Player() { return *Root().TryFindServiceDebug<MobsManager>()->Player(); }
  Ref<WindowsManager> Windows() { return Root().TryFindServiceDebug<WindowsManager>(); }
  Ref<GameStateManager> States() { return Permanent()->GetSharedObject<GameStateManager>(); }

  /// A new launch whose campaign stands after `levels` won levels, up to the level that follows.
  void LaunchAfter(int32_t levels) {
    StartGame();
    ASSERT_TRUE(GiveConsent());
    ASSERT_TRUE(PlayUntil([this] { return Playing(); }));
    CampaignLevelsProvider::SetLevelsComplete(*Permanent(), levels);
    RelaunchGame();
  }

  InventoryManager& Inventory() { return *Permanent()->GetSharedObject<InventoryManager>(); }

  /// Paid for as the shop does, with the money given first; not equipped.
  void Buy(const InventoryItemModel& item) {
    const auto commands = Permanent()->GetSharedObject<ISharedCommandsManager>();
    for (const auto& [money, price] : item.Price.Values)
      commands->Add(AddMoneyCommand{.Id = money, .Value = price.Value});
    commands->Add(PurchaseInventoryItemCommand{.InventoryItemId = item.Entry.Id()});
  }

  /// Leaves the level in play for the same level again, as its restart does.
  void Retry() { States()->SetProgress(LevelProgress::Complete); }
};

TEST_F(LevelFlowTest, ContractsWithAnItemPutItInThePlayersHands) {
  LaunchAfter(7);
  const auto contracts = [this] { return Permanent()->GetSharedObject<ContractLevelsProvider>(); };
  ASSERT_TRUE(PlayUntil([&] { return Playing() && contracts()->Contracts(); }));
  // Past the first day's contracts, which ask for nothing, to a day's that asks for an item that
  // the player does not carry.
  ContractData* chosen = nullptr;
  for (int day = 0; day < 20 && !chosen; ++day) {
    StepSeconds(1);
    ContractLevelsProvider::DebugGenerationContracts();
    for (auto& [slot, contract] : *contracts()->Contracts())
      if (!chosen && contract.requiredItem && !contract.requiredItem->Equipped())
        chosen = contracts()->FindContract(slot);
  }
  ASSERT_TRUE(chosen);
  const ContentLink<SlotsEntry> slot = chosen->requiredItem->ItemEntry->Slot;
  InventoryItemModel* carried = Inventory().GetEquippedSlotItem(
      slot, static_cast<InventoryTabEnum>(chosen->requiredItem->TabId()));
  if (chosen->NeedItem()) Buy(*chosen->requiredItem);
  ASSERT_FALSE(chosen->NeedItem());
  // A bought item is put on; the player goes back to what he had.
  if (carried && chosen->requiredItem->Equipped()) Inventory().Equip(*carried, false);
  Step();
  ASSERT_FALSE(chosen->requiredItem->Equipped());
  const int32_t item = chosen->requiredItem->ItemEntry.Id();
  TakeContract(*Player().GetContext(), *chosen);
  ASSERT_TRUE(PlayUntil([&] { return Level() && Level()->type == GameStateEnum::Contract; }));
  ASSERT_TRUE(StepUntil([&] {
    for (const auto& [slot, row] : Player().Items)
      if (row.Id() == item) return true;
    return false;
  }));
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

}  // namespace
}  // namespace zavudu::testing
