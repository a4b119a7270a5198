#pragma once

#include <memory>
#include <vector>

#include "tables/row_types.h"

namespace zavudu {

class InventoryItemModel;
struct ContractSlotsSharedModel;

/// One contract, derived on the device from its slot's seed.
struct ContractData {
  int32_t slotIndex() const;
  int32_t RequiredLevel() const;
  int32_t LevelIndex() const;
  bool IsComplete() const;
  bool IsLastLevel() const;
  RowRef<LevelSceneEntry> LastScene() const;
  /// It asks for an item that the player does not own.
  bool NeedItem() const;
  int32_t LevelsCount() const { return static_cast<int32_t>(scenes.size()); }
  bool InProgress() const { return LevelIndex() > 0; }

  RowRef<ContractTypesEntry> contractType;
  /// In play order; the last is the final level.
  std::vector<RowRef<LevelSceneEntry>> scenes;
  std::shared_ptr<ContractSlotsSharedModel> slotModel;
  RowRef<ContractSlotsEntry> slotEntry;
  RowRef<ZavuduMobsEntry> lastBossEntry;
  InventoryItemModel* requiredItem = nullptr;
  /// Set by the contracts list after a manual update, until the contract is taken. Kept when the
  /// cache is rebuilt.
  bool updated = false;
  /// Still locked by campaign progress.
  bool isLevelRequired = false;
  /// To be presented as new.
  bool firstView = false;
};

}  // namespace zavudu
