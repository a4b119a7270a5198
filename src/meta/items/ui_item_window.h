#pragma once

#include <memory>

#include "core/events/event.h"
#include "meta/inventory/inventory_view_providers.h"
#include "meta/items/item_window_views.h"
#include "ui/framework/actions/close_button_controller.h"
#include "ui/framework/elements/ui_element_controller.h"

namespace zavudu {

class InventoryItemModel;
class PriceShortfallMark;
class SelectedInventoryItemHolder;
class TicketsRewardedButton;
class UIItemStatsController;
class UIMoneyWidget;
class UIRarityWidget;

/// What both item windows share: they show the item that `SelectedInventoryItemHolder` holds, with
/// a stats panel made at each show and destroyed at each hide; closing forgets the item.
class ItemWindowParts {
 public:
  ItemWindowParts();
  ~ItemWindowParts();

  /// Answers the controller of the close buttons, which the window owns.
  std::unique_ptr<CloseButtonController> Init(UIItemWindowHierarchy& view, Context& context,
                                              Action close);
  /// False, changing nothing, without a selected item.
  bool Show();
  void Hide();
  /// Forgets the selected item.
  void Close();
  /// The item shown, or null.
  InventoryItemModel* Item() const;

 private:
  Ref<UIItemWindowHierarchy> view_;
  Ref<Context> context_;
  Ref<SelectedInventoryItemHolder> itemHolder_;
  std::unique_ptr<UIRarityWidget> rarity_;
  InventoryViewProviders viewProviders_;
  std::unique_ptr<UIItemStatsController> statsController_;
};

/// An item window over a view of type `T`, made with its view by the level's screens.
template <class T>
class UIItemWindowController : public UIElementControllerOf<T> {
 public:
  using UIElementControllerOf<T>::UIElementControllerOf;

  virtual void CloseButtonHandler() { parts_.Close(); }

 protected:
  void OnInit() override {
    this->AddDisposable(
        parts_.Init(*this->hierarchy_, *this->context, {this, [this] { CloseButtonHandler(); }}));
  }
  void OnDisable() override { parts_.Hide(); }
  void OnDispose() override { parts_.Hide(); }

  ItemWindowParts parts_;
};

/// "ITEM_PURCHASE_WINDOW": the new item, what it costs, and a button to the inventory that opens on
/// it. Either way the level goes on to the next.
class UIItemPurchaseWindowController final
    : public UIItemWindowController<UIItemPurchaseWindowHierarchy> {
 public:
  UIItemPurchaseWindowController();
  ~UIItemPurchaseWindowController() override;

  std::string ElementId() const override { return "ITEM_PURCHASE_WINDOW"; }
  void CloseButtonHandler() override;

 protected:
  void OnInit() override;
  void OnEnable() override;

 private:
  void ToInventory();
  /// The item's price, red while the player cannot pay it, or an offer's price; nothing for an
  /// item that an ad pays for or that has no price.
  void ShowPrice(const InventoryItemModel& item);

  std::unique_ptr<UIMoneyWidget> price_;
  std::unique_ptr<PriceShortfallMark> shortfall_;
};

/// "ITEM_BUY_FOR_ADS_WINDOW": the item for a rewarded ad or a ticket.
class UIItemBuyForAdsWindowController final
    : public UIItemWindowController<UIItemBuyForAdsWindowHierarchy> {
 public:
  UIItemBuyForAdsWindowController();
  ~UIItemBuyForAdsWindowController() override;

  std::string ElementId() const override { return "ITEM_BUY_FOR_ADS_WINDOW"; }
  void CloseButtonHandler() override;

  /// After the ad was watched (or a ticket spent) and the window closed.
  Event<> OnAdWatched;

 protected:
  void OnInit() override;
  void OnEnable() override;

 private:
  void HandleAdWatched();

  std::unique_ptr<TicketsRewardedButton> adsButton_;
};

}  // namespace zavudu
