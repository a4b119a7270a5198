#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/context/context.h"
#include "core/events/event.h"
#include "model/money/money_batch.h"
#include "tables/ids/economy_ids.h"
#include "tables/row_types.h"

namespace zavudu {

class ISharedModelManager;
class ItemModel;
class ItemViewData;
class ZavuduOfferModel;
struct ZavuduInventoryItemSharedModel;

struct InventoryDeveloperSettings {
  /// Nothing is locked by campaign progress.
  static inline bool unlockAllItems = false;
  /// Keeps the models of still shots in front of the snapshot camera, and caches no shot.
  static inline bool snapshotsDebugMode = false;
};

/// One row of "inventory_item" as the player stands with it. Owned, equipped, locked and viewed are
/// read from the model and the local store on every access.
class InventoryItemModel {
 public:
  /// `ItemEntry` stays empty when the row's bonus does not roll to exactly one item.
  InventoryItemModel(RowRef<InventoryItemEntry> entry, Context& context);

  std::shared_ptr<ZavuduInventoryItemSharedModel> SharedModel() const;
  bool Bought() const { return SharedModel() != nullptr; }
  bool Equipped() const;
  bool Locked() const;
  int32_t TabId() const;
  bool IsCosmetic() const;
  bool IsDefaultItem() const;
  bool ForAds() const;
  /// The active offer of the row's offer; none without one.
  Ref<ZavuduOfferModel> Offer() const;
  /// The offer's price text; none without an offer.
  std::optional<std::string> OfferPrice() const;
  /// An empty price is always enough.
  bool IsEnoughMoney() const;
  /// Not owned, and affordable, free, or of a currency that the shop sells.
  bool IsAvailableForPurchase() const;
  /// "ITEM_VIEWED_" and the row id.
  std::string ViewedStatusKey() const;
  bool ViewedStatus() const;
  /// Stored at once, then `ViewedStatusChanged`.
  void SetViewed();
  /// The granted item's localised title, from `ViewData`; empty without one.
  std::string Title() const;
  /// Of the rolled item's level and rarity, from `ViewData`; empty when the content has no such
  /// row.
  RowRef<RarityEntry> Rarity() const;

  Event<bool> ViewedStatusChanged;
  Ref<Context> context_;
  ISharedModelManager* manager_ = nullptr;
  RowRef<InventoryItemEntry> Entry;
  RowRef<::zavudu::ItemEntry> ItemEntry;
  std::shared_ptr<ItemModel> BonusItem;
  /// What the screens show of the granted item: title, rarity, icon and model. Null without an
  /// item.
  std::shared_ptr<ItemViewData> ViewData;
  MoneyBatch Price;
};

}  // namespace zavudu
