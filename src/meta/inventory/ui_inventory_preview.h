#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/context/disposable_list.h"
#include "core/events/event.h"
#include "meta/inventory/inventory_view_providers.h"
#include "meta/inventory/item_purchase.h"
#include "meta/inventory/price_shortfall.h"
#include "meta/inventory/ui_inventory_views.h"

namespace zavudu {

class InventoryItemModel;
class InventoryManager;
class ItemPurchaseForAdsButton;
class UIItemStatsController;
class UIMoneyWidget;
class UIRarityWidget;
struct EquipInventoryItemCommand;

/// The selected item's title, rarity, stats panel and its one action: buy, buy for an ad, open its
/// offer, or equip.
class UIInventoryItemPreviewController final : public DisposableList {
 public:
  UIInventoryItemPreviewController(UIInventoryItemPreviewHierarchy& hierarchy, Context& context,
                                   const InventoryViewProviders& viewProviders);
  ~UIInventoryItemPreviewController() override;

  /// Shows the item and marks it viewed.
  void Init(InventoryItemModel& item);
  void UpdateButtonState();

  /// The shown item's state may have changed.
  Event<> OnStateChanged;
  InventoryItemModel* Item = nullptr;

 private:
  void HandleButton();
  void TryPurchase();
  void BuyForAd();
  void Purchase(bool forAds);
  void HandleEquipDone(const EquipInventoryItemCommand& command);
  void ShowStats();

  Ref<UIInventoryItemPreviewHierarchy> hierarchy_;
  Ref<Context> context_;
  std::unique_ptr<UIRarityWidget> rarityWidget_;
  std::unique_ptr<UIMoneyWidget> priceWidget_;
  PriceShortfallMark shortfall_;
  Ref<InventoryManager> inventoryManager_;
  const InventoryViewProviders& viewProviders_;
  std::map<std::string, std::unique_ptr<UIItemStatsController>> statControllers_;
  std::unique_ptr<ItemPurchaseForAdsButton> adsButton_;
  ItemButtonState state_ = ItemButtonState::None;
};

}  // namespace zavudu
