#pragma once

#include "content/rows/content_link.h"
#include "model/store/shared_model.h"

namespace zavudu {

struct ContractSlotsEntry;

/// One slot's contract, keyed by the slot's row id.
struct ContractSlotsSharedModel : BaseSharedModel<ContractSlotsSharedModel> {
  static constexpr ModelType kType{11, "ContractSlots"};
  using BaseSharedModel::BaseSharedModel;

  MODEL_FIELD(18, int32_t, Seed);
  MODEL_FIELD(19, int32_t, LevelsComplete);
  /// The last progress; 0 after a refresh.
  MODEL_FIELD(25, int32_t, CompleteTimestamp);
  MODEL_FIELD(43, bool, FirstGeneration);
  /// Refreshes that the player asked for.
  MODEL_FIELD(47, int32_t, UpdatesCount);
  MODEL_FIELD(48, int32_t, SlotId);
  MODEL_FIELD(72, int32_t, GeneratedItem);

  ContentLink<zavudu::ContractSlotsEntry> ContractSlotsEntry() const { return SlotId(); }
};

/// What the contract slots share.
struct ZavuduContractsSharedModel : SharedModelNode<ZavuduContractsSharedModel> {
  static constexpr ModelType kType{12, "ZavuduContracts"};

  /// By the device's clock.
  MODEL_FIELD(22, int32_t, GenerationTimestamp);
};

}  // namespace zavudu
