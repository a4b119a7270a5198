#include "gameplay/contracts/contract_generator.h"

#include <algorithm>

#include "content/store/content.h"
#include "gameplay/mobs/xor_weight_random.h"
#include "meta/inventory/inventory_manager.h"
#include "model/bonuses/item_model.h"
#include "tables/battle/weapon_tables.h"
#include "tables/economy/inventory_tables.h"
#include "tables/economy/item_tables.h"
#include "tables/levels/chapter_tables.h"
#include "tables/levels/contract_tables.h"

namespace zavudu {

namespace {

enum Presence : int32_t {
  PlayerOwns = 1,
  OpenNotOwns = 2,
  NotOpen = 3,
  PlayerOwnsIncludeDefault = 4
};
constexpr int32_t kWeaponSlot = 2;

std::vector<RowRef<ItemPresenceTypeEntry>> PresenceByPriority(const Content& content) {
  std::vector<RowRef<ItemPresenceTypeEntry>> kinds;
  for (const auto& row : content.GetMap<ItemPresenceTypeEntry>()) kinds.push_back(row);
  std::stable_sort(kinds.begin(), kinds.end(),
                   [](const auto& a, const auto& b) { return a->Priority < b->Priority; });
  return kinds;
}

}  // namespace

RowRef<ContractTypesEntry> ContractGeneratorUtils::GenerateTypeForSlot(
    const ContractSlotsEntry& slot, bool firstGeneration, XorRandom& random) {
  const auto pick = [&](bool onlyFirst) {
    std::vector<RowRef<ContractTypesEntry>> types;
    std::vector<int32_t> weights;
    for (const RowRef<SlotContractTypesEntry>& link : slot.SlotContractTypes) {
      const RowRef<ContractTypesEntry> type = link->ContractType.Entry();
      if (!type || static_cast<bool>(type->OnlyFirstGeneration) != onlyFirst) continue;
      types.push_back(type);
      weights.push_back(link->Weight);
    }
    return std::pair(types, weights);
  };
  auto [types, weights] = pick(firstGeneration);
  if (types.empty() && firstGeneration) std::tie(types, weights) = pick(false);
  if (types.empty()) return {};
  XorWeightRandom weighted(random, static_cast<int32_t>(weights.size()));
  for (const int32_t weight : weights) weighted.AddWeight(weight);
  // Links without weight draw nothing and give the first type.
  if (weighted.TotalWeight() <= 0) return types.front();
  return weighted.GetRandomValue(types);
}

bool ContractGeneratorUtils::ValidateItemForContract(const InventoryItemModel& item,
                                                     int32_t presence,
                                                     const ContractRequirementsEntry& req) {
  switch (presence) {
    case PlayerOwns:
      if (!item.Bought() || item.IsDefaultItem()) return false;
      break;
    case OpenNotOwns:
      if (item.Locked() || item.Bought()) return false;
      break;
    case NotOpen:
      if (!item.Locked()) return false;
      break;
    case PlayerOwnsIncludeDefault:
      if (!item.Bought()) return false;
      break;
    default: break;
  }
  if (req.Slot && item.ItemEntry->Slot.Id() != req.Slot.Id()) return false;
  if (presence == PlayerOwnsIncludeDefault) return true;
  if (req.ItemRestriction && item.ItemEntry->ItemType.Id() != req.ItemRestriction.Id()) {
    return false;
  }
  return !req.Rarity ||
         (item.BonusItem && item.BonusItem->levelRarity.ResultRarity() == req.Rarity.Id());
}

InventoryItemModel* ContractGeneratorUtils::GenerateRequiredItem(const ContractTypesEntry& type,
                                                                 InventoryManager& inventory,
                                                                 const Content& content,
                                                                 int32_t seed) {
  const RowRef<ContractRequirementsEntry> req = type.Requirement.Entry();
  if (!req) return nullptr;
  int32_t presence = req->ItemPresence.Id();
  std::vector<InventoryItemModel*> items;
  const auto list = [&] {
    items.clear();
    for (const auto& item : inventory.AllItems()) {
      if (ValidateItemForContract(*item, presence, *req)) items.push_back(item.get());
    }
  };
  list();
  if (items.empty() && presence != 0) {
    const auto kinds = PresenceByPriority(content);
    auto at = std::find_if(kinds.begin(), kinds.end(),
                           [&](const auto& kind) { return kind.Id() == presence; });
    while (items.empty() && at != kinds.end() && ++at != kinds.end()) {
      presence = at->Id();
      list();
    }
  }
  if (items.empty()) return nullptr;
  XorRandom random(seed);
  return random.RandomValue(items);
}

bool ContractGeneratorUtils::CheckSceneAndItemEquality(const LevelSceneEntry& scene,
                                                       const InventoryItemModel* item) {
  if (!item || item->ItemEntry->Slot.Id() != kWeaponSlot) return true;
  const RowRef<WeaponTypesEntry> weapon = scene.WeaponType.Entry();
  const bool pistols =
      weapon && weapon->InventoryTab.Id() == static_cast<int32_t>(InventoryTabEnum::Pistols);
  const auto wanted = pistols ? InventoryTabEnum::Pistols : InventoryTabEnum::Rifles;
  return item->TabId() == static_cast<int32_t>(wanted);
}

void ContractGeneratorScenesFactory::Add(const ContractLevelsEntry& row) {
  const RowRef<LevelSceneEntry> scene = row.LevelScene.Entry();
  if (!scene) return;
  const bool first = row.ForFirstGeneration && firstGeneration_;
  if (row.CommonLevel) (first ? firstCommon_ : common_).push_back(scene);
  if (row.FinalLevel) (first ? firstFinal_ : final_).push_back(scene);
}

ContractGeneratorScenesFactory::Scenes& ContractGeneratorScenesFactory::CurrentCommon() {
  return firstGeneration_ && !firstCommon_.empty() ? firstCommon_ : common_;
}

ContractGeneratorScenesFactory::Scenes& ContractGeneratorScenesFactory::CurrentFinal() {
  return firstGeneration_ && !firstFinal_.empty() ? firstFinal_ : final_;
}

RowRef<LevelSceneEntry> ContractGeneratorScenesFactory::DrawFinal(const std::set<int32_t>& used) {
  if (CurrentFinal().empty()) return Draw(CurrentCommon(), nullptr);
  return Draw(CurrentFinal(), &used);
}

RowRef<LevelSceneEntry> ContractGeneratorScenesFactory::DrawCommon(const std::set<int32_t>& used) {
  if (CurrentCommon().empty()) return {};
  return Draw(CurrentCommon(), &used);
}

RowRef<LevelSceneEntry> ContractGeneratorScenesFactory::Draw(Scenes& list,
                                                             const std::set<int32_t>* used) {
  if (list.empty()) return {};
  Scenes passing;
  for (const auto& scene : list) {
    if (!used || (!used->contains(scene.Id()) && present_(*scene))) passing.push_back(scene);
  }
  const RowRef<LevelSceneEntry> drawn = random_.RandomValue(passing.empty() ? list : passing);
  for (Scenes* each : {&CurrentCommon(), &CurrentFinal()}) {
    const auto at = std::find_if(each->begin(), each->end(),
                                 [&](const auto& scene) { return scene.Id() == drawn.Id(); });
    if (at != each->end()) each->erase(at);
  }
  return drawn;
}

}  // namespace zavudu
