#pragma once

#include <functional>
#include <set>
#include <vector>

#include "foundation/numbers/xor_random.h"
#include "tables/row_types.h"

// The draws that make a contract from its slot's generator. The same seed, content, campaign
// progress and inventory give the same contract.

namespace zavudu {

class Content;
class InventoryItemModel;
class InventoryManager;

namespace ContractGeneratorUtils {

/// A weighted pick of the slot's types: first-generation slots draw from the types only for them,
/// when there are any.
RowRef<ContractTypesEntry> GenerateTypeForSlot(const ContractSlotsEntry& slot, bool firstGeneration,
                                               XorRandom& random);
/// None without a requirement; falls through the presence kinds by `Priority` until one lists
/// items.
InventoryItemModel* GenerateRequiredItem(const ContractTypesEntry& type,
                                         InventoryManager& inventory, const Content& content,
                                         int32_t seed);
bool ValidateItemForContract(const InventoryItemModel& item, int32_t presence,
                             const ContractRequirementsEntry& requirements);
/// A weapon must suit the scene's weapon tab; anything else suits every scene.
bool CheckSceneAndItemEquality(const LevelSceneEntry& scene, const InventoryItemModel* item);

}  // namespace ContractGeneratorUtils

/// The candidate scenes of one slot, common and final, with the first-generation pools.
class ContractGeneratorScenesFactory {
 public:
  /// A scene passes the draw's filter only when `present` holds for it.
  using Presence = std::function<bool(const LevelSceneEntry&)>;

  ContractGeneratorScenesFactory(XorRandom& random, bool firstGeneration, Presence present)
      : random_(random), firstGeneration_(firstGeneration), present_(std::move(present)) {}

  void Add(const ContractLevelsEntry& row);
  /// Falls back to a common scene, unfiltered, when there is no final one.
  RowRef<LevelSceneEntry> DrawFinal(const std::set<int32_t>& used);
  /// Empty when there is no common scene left.
  RowRef<LevelSceneEntry> DrawCommon(const std::set<int32_t>& used);

 private:
  using Scenes = std::vector<RowRef<LevelSceneEntry>>;

  Scenes& CurrentCommon();
  Scenes& CurrentFinal();
  /// One of the scenes that are on the device and that no other contract uses, or of all when none
  /// is; removed from both current lists. Without `used`, of all.
  RowRef<LevelSceneEntry> Draw(Scenes& list, const std::set<int32_t>* used);

  XorRandom& random_;
  bool firstGeneration_;
  Presence present_;
  Scenes common_, final_, firstCommon_, firstFinal_;
};

}  // namespace zavudu
