/*
 * Carries a contract in play across a rebuild of the "Permanent" context. `Of` reads the slot from
 * the old context, and `ResumeOnLoad` waits for the new one to load before selecting it again. The
 * default value means the campaign and makes `ResumeOnLoad` do nothing.
 */
#include "gameplay/states/resumed_level.h"

#include "core/context/context.h"
#include "gameplay/contracts/contract_data.h"
#include "gameplay/contracts/contract_levels_provider.h"
#include "gameplay/states/game_state_manager.h"
#include "services/game_loaded_event.h"

namespace zavudu {

ResumedLevel ResumedLevel::Of(Context& permanent) {
  ResumedLevel resumed;
  const auto states = permanent.TryGetSharedObject<GameStateManager>();
  if (!states || states->GetLevelType() != GameStateEnum::Contract) return resumed;
  const auto contracts = permanent.TryGetSharedObject<ContractLevelsProvider>();
  if (!contracts) return resumed;
  resumed.type = GameStateEnum::Contract;
  resumed.contractSlot = contracts->CurrentSlotIndex;
  return resumed;
}

void ResumedLevel::ResumeOnLoad(Context& permanent) const {
  if (type != GameStateEnum::Contract) return;
  Context* context = &permanent;
  // Copied so that the handler doesn't depend on this struct, which may be gone when the game has
  // loaded.
  const int32_t slot = contractSlot;
  permanent.events.Subscribe<GameLoadedGlobalEvent>(
      Action(context,
             [context, slot] {
               const auto contracts = context->GetSharedObject<ContractLevelsProvider>();
               const ContractData* contract = contracts->FindContract(slot);
               if (!contract || contract->IsComplete()) return;
               // The slot is set before the level type, so whatever reacts to the new type already
               // finds the right contract.
               contracts->CurrentSlotIndex = slot;
               context->GetSharedObject<GameStateManager>()->SetLevelType(GameStateEnum::Contract);
             }),
      0, true);
}

}  // namespace zavudu
