/*
 * Answers a tap on a contract with a chain of early returns whose order matters: completion is
 * tested first, then the missing item, then whether the level is already running. Only the last
 * path starts a level, and it leaves the slot and the level arguments in shared state before it
 * raises the event.
 */
#include "meta/contracts/contract_take_rule.h"

#include "core/context/context.h"
#include "gameplay/contracts/contract_data.h"
#include "gameplay/contracts/contract_levels_provider.h"
#include "gameplay/states/game_state_manager.h"
#include "gameplay/states/level_events.h"
#include "meta/inventory/campaign_items_unlocking_manager.h"
#include "meta/menu/main_ui_model.h"
#include "ui/framework/windows/windows_manager.h"

namespace zavudu {

namespace {

/// The level in play is this contract's present level.
bool IsInPlay(Context& context, const ContractData& contract) {
  const LevelArgs level = context.GetSharedObject<LevelsProvider>()->GetActualLevel();
  return level.type == GameStateEnum::Contract && level.contractIndex == contract.slotIndex() &&
         level.levelIndex == contract.LevelIndex();
}

void SetTab(Context& context, MainUiModel::Tab tab) {
  context.GetSharedObject<MainUiModel>()->currentTab.Set(tab);
}

}  // namespace

void TakeContract(Context& context, ContractData& contract) {
  if (contract.IsComplete()) return;
  if (contract.NeedItem()) {
    context.GetSharedObject<SelectedInventoryItemHolder>()->Select(contract.requiredItem);
    SetTab(context, MainUiModel::Tab::Inventory);
    return;
  }
  // A level on its end screen can still match as the one in play, so it is told apart here and the
  // tap starts the contract.
  const bool ended =
      context.GetSharedObject<GameStateManager>()->GetProgress() == LevelProgress::EndScreen;
  if (IsInPlay(context, contract) && !ended && !contract.updated) {
    SetTab(context, MainUiModel::Tab::Nothing);
    context.GetSharedObject<WindowsManager>()->CloseWindow();
    return;
  }
  // The arguments below carry only the type; the slot travels through the provider, so it is
  // written before the event is raised.
  context.GetSharedObject<ContractLevelsProvider>()->CurrentSlotIndex = contract.slotIndex();
  LevelArgs args;
  args.type = GameStateEnum::Contract;
  SetLevelEvent::levelArgs = args;
  context.InvokeEvent<SetLevelEvent>(true, false);
  SetTab(context, MainUiModel::Tab::Nothing);
  // The flag is cleared on the caller's object. On a mere copy the cached flag would stay set, and
  // the next tap would restart the level instead of closing the menu.
  contract.updated = false;
}

}  // namespace zavudu
