#pragma once

#include <string>

#include "tables/row_types.h"

namespace zavudu {

struct ContractSlotsEntry : ContentItem {
  static const TableSchema& Schema();

  std::string AdminTitle;
  /// Campaign levels to complete before the slot opens.
  int32_t RequirementLevel = 0;
  ContentLink<MoneyBatchEntry> UpdatePrice;
  /// How many manual updates are allowed.
  int32_t UpdatesCount = 0;
  ContentLinks<SlotContractTypesEntry> SlotContractTypes{*this};
};

/// A candidate in the weighted draw of a slot's contract.
struct SlotContractTypesEntry : ContentItemLink {
  static const TableSchema& Schema();

  ContentLink<ContractTypesEntry> ContractType;
  ContentLink<ContractSlotsEntry> Slot;
  int32_t Weight = 0;
};

struct ContractTypesEntry : ContentItem {
  static const TableSchema& Schema();

  std::string AdminTitle;
  int32_t LevelsCount = 0;
  Flag OnlyFirstGeneration;
  ContentLink<RarityEntry> Rarity;
  ContentLink<ContractRequirementsEntry> Requirement;
  ContentLink<MoneyBatchEntry> Reward;
  /// Seconds from completion until the slot gets a new contract.
  int32_t UpdateTime = 0;
};

/// The item that a contract asks for. Every link that is set must match.
struct ContractRequirementsEntry : ContentItem {
  static const TableSchema& Schema();

  std::string AdminTitle;
  ContentLink<ItemPresenceTypeEntry> ItemPresence;
  ContentLink<ItemTypesEntry> ItemRestriction;
  ContentLink<RarityEntry> Rarity;
  ContentLink<SlotsEntry> Slot;
};

/// A scene of the pools from which contracts are put together.
struct ContractLevelsEntry : ContentItem {
  static const TableSchema& Schema();

  Flag CommonLevel;
  Flag FinalLevel;
  Flag ForFirstGeneration;
  ContentLink<LevelSceneEntry> LevelScene;
};

}  // namespace zavudu
