#include "gameplay/contracts/contract_data.h"

#include "meta/inventory/inventory_item_model.h"
#include "model/schema/contract_models.h"
#include "tables/levels/contract_tables.h"

namespace zavudu {

int32_t ContractData::slotIndex() const { return slotModel ? slotModel->SlotId() : 0; }

int32_t ContractData::RequiredLevel() const { return slotEntry ? slotEntry->RequirementLevel : 0; }

int32_t ContractData::LevelIndex() const { return slotModel ? slotModel->LevelsComplete() : 0; }

bool ContractData::IsComplete() const { return !scenes.empty() && LevelIndex() >= LevelsCount(); }

bool ContractData::IsLastLevel() const { return LevelsCount() == LevelIndex() + 1; }

RowRef<LevelSceneEntry> ContractData::LastScene() const {
  return scenes.empty() ? RowRef<LevelSceneEntry>() : scenes.back();
}

bool ContractData::NeedItem() const { return requiredItem && !requiredItem->Bought(); }

}  // namespace zavudu
