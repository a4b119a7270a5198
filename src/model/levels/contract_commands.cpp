/*
 * Rebuilds all contract slots from the content, or gives chosen slots a new seed. Both commands
 * draw the seeds from one `XorRandom` started with the command's timestamp, so the same timestamp
 * and slot order give the same seeds. For a manual update `Validate` also fixes the price that
 * `Execute` spends.
 */
#include "model/levels/contract_commands.h"

#include "content/store/content.h"
#include "foundation/numbers/xor_random.h"
#include "foundation/text/format.h"
#include "foundation/time/time_utils.h"
#include "model/money/money_shared_helper.h"
#include "model/money/money_utils.h"
#include "model/schema/contract_models.h"
#include "tables/levels/contract_tables.h"

namespace zavudu {

void GenerateContractsCommandController::Execute() {
  const auto contracts = Manager().GetNode<ZavuduContractsSharedModel>();
  auto& slots = Manager().GetNodes<ContractSlotsSharedModel>();
  slots.Clear();
  XorRandom random(command.timestamp);
  for (const auto row : GetContent().GetMap<ContractSlotsEntry>()) {
    const auto slot = std::make_shared<ContractSlotsSharedModel>(std::to_string(row->Id));
    slot->SetSlotId(row->Id);
    slot->SetSeed(random.Next());
    // Reads the old timestamp, so it is true for every slot of the very first generation. The new
    // timestamp must therefore be written after the loop.
    slot->SetFirstGeneration(contracts->GenerationTimestamp() == 0);
    slots.Add(slot->Id(), slot);
  }
  contracts->SetGenerationTimestamp(TimeUtils::GetCurrentTime());
}

bool UpdateContractCommandController::Validate(ExceptionArgs& exception) {
  // Automatic updates need no check: they cost nothing, and `Execute` skips unknown ids.
  if (!command.manual) return true;
  if (command.slotsIndexes.size() != 1) {
    return Refuse(exception, "Manual update for several contract slots not supported");
  }
  const int32_t id = command.slotsIndexes.front();
  const auto slot = Manager().GetNode<ContractSlotsSharedModel>(id);
  if (!slot) return Refuse(exception, Format("Slot model {0} not found", id));
  const auto row = slot->ContractSlotsEntry();
  // With a limit of 3, updates pass at counts 0, 1 and 2 and are refused at 3.
  if (!row || slot->UpdatesCount() >= row->UpdatesCount) {
    return Refuse(exception, Format("Slot model {0} updates count limit overflow", id));
  }
  price_ = MoneyBatch(row->UpdatePrice.Entry());
  return MoneyUtils::IsEnoughMoney(Manager(), price_) ||
         Refuse(exception, "Not enough money for contract update");
}

void UpdateContractCommandController::Execute() {
  XorRandom random(command.timestamp);
  for (const int32_t id : command.slotsIndexes) {
    const auto slot = Manager().GetNode<ContractSlotsSharedModel>(id);
    // Skipped before a seed is drawn, so an unknown id doesn't shift the seeds of the slots after
    // it.
    if (!slot) continue;
    slot->SetSeed(random.Next());
    slot->SetLevelsComplete(0);
    slot->SetCompleteTimestamp(0);
    slot->SetFirstGeneration(false);
    if (!command.manual) continue;
    slot->SetUpdatesCount(slot->UpdatesCount() + 1);
    MoneySharedHelper::SpendMoney(Manager(), price_);
  }
}

}  // namespace zavudu
