#pragma once

#include "content/rows/content_link.h"
#include "model/store/shared_model.h"

namespace zavudu {

struct BonusEntry;
struct ChestWithTimerEntry;
struct InventoryTabEntry;
struct ItemEntry;

/// An owned item, keyed by its row id.
struct ZavuduInventoryItemSharedModel : BaseSharedModel<ZavuduInventoryItemSharedModel> {
  static constexpr ModelType kType{15, "ZavuduInventoryItem"};
  using BaseSharedModel::BaseSharedModel;

  MODEL_FIELD(59, int32_t, ItemId);

  ContentLink<zavudu::ItemEntry> ItemEntry() const { return ItemId(); }
};

/// What is equipped in one inventory tab, keyed by the tab's row id.
struct ZavuduEquipmentSharedModel : BaseSharedModel<ZavuduEquipmentSharedModel> {
  static constexpr ModelType kType{16, "ZavuduEquipment"};
  using BaseSharedModel::BaseSharedModel;

  MODEL_FIELD(35, int32_t, ItemType);
  /// The key of the inventory item.
  MODEL_FIELD(36, ModelText, ItemId);

  ContentLink<zavudu::InventoryTabEntry> InventoryTabEntry() const { return ItemType(); }
};

/// No rule makes these, but a save may hold some.
struct BagSharedModel : BaseSharedModel<BagSharedModel> {
  static constexpr ModelType kType{3, "Bag", "Vornhelm.ContentBase"};
  using BaseSharedModel::BaseSharedModel;

  MODEL_FIELD(3, int32_t, BonusId);

  ContentLink<zavudu::BonusEntry> BonusEntry() const { return BonusId(); }
};

/// The chest that opens after a wait.
struct ChestWithTimerSharedModel : SharedModelNode<ChestWithTimerSharedModel> {
  static constexpr ModelType kType{37, "ChestWithTimer"};

  MODEL_FIELD(112, int32_t, ActivationTimestamp);
  MODEL_FIELD(113, bool, IsUnlocked);
  /// Its bonus has been paid out.
  MODEL_FIELD(114, bool, IsBought);
  MODEL_FIELD(115, int32_t, EntryId);

  ContentLink<zavudu::ChestWithTimerEntry> ChestWithTimerEntry() const { return EntryId(); }
};

}  // namespace zavudu
