/*
 * Writes completed levels into the player's model: the campaign keeps one running total with its
 * record, a contract keeps a count in its own slot. `GetProvider` picks the implementation by the
 * number of the game state, and both leave the model untouched for 0 levels.
 */
#include "model/levels/shared_levels_provider.h"

#include <algorithm>

#include "core/registry/assembly_scanner_utils.h"
#include "foundation/numbers/saturating.h"
#include "foundation/text/format.h"
#include "model/commands/shared_command.h"
#include "model/schema/campaign_models.h"
#include "model/schema/contract_models.h"

namespace zavudu {

SharedLevelsProvider::~SharedLevelsProvider() = default;

std::unique_ptr<SharedLevelsProvider> SharedLevelsProvider::GetProvider(
    const Context& context, GameStateEnum gameStateType) {
  return AssemblyScannerUtils::TryGetInstance<SharedLevelsProvider>(
      *context.assemblyScanner, static_cast<int>(gameStateType));
}

void CampaignSharedLevelsProvider::AddProgress(ISharedCommandController& controller,
                                               const LevelArgs&, int32_t levels) {
  if (levels == 0) return;
  const auto campaign = controller.Manager().GetNode<ZavuduCampaignSharedModel>();
  const int32_t total = SaturatingAdd(campaign->TotalLevelsComplete(), levels);
  campaign->SetTotalLevelsComplete(total);
  // The record only rises: with 10 complete and 10 as the maximum, -3 levels leave a total of 7
  // and a maximum of 10.
  campaign->SetMaxLevelsComplete(std::max(campaign->MaxLevelsComplete(), total));
}

void ContractSharedLevelsProvider::AddProgress(ISharedCommandController& controller,
                                               const LevelArgs& levelArgs, int32_t levels) {
  if (levels == 0) return;
  const auto slot = controller.Manager().GetNode<ContractSlotsSharedModel>(levelArgs.contractIndex);
  if (!slot) {
    Exc::Report(ExcMap::SHARED_OBJECT_ERROR,
                Format("There is no contract slot with index {0}", levelArgs.contractIndex));
    return;
  }
  // Lost levels can't push the slot below zero: 2 complete and -5 levels give 0.
  slot->SetLevelsComplete(std::max(0, SaturatingAdd(slot->LevelsComplete(), levels)));
  // Reached for a negative change too; the early return for 0 keeps the old time.
  slot->SetCompleteTimestamp(controller.TimeManager().CurrentTimestamp());
}

}  // namespace zavudu
