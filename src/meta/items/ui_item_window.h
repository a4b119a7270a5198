#pragma once

#include <cstdint>
#include <memory>

#include "core/events/event.h"
#include "core/events/subscription.h"
#include "engine/base/tracked.h"
#include "meta/inventory/inventory_view_providers.h"
#include "meta/items/item_window_views.h"
#include "ui/framework/actions/close_button_controller.h"
#include "ui/framework/elements/ui_element_controller.h"

namespace zavudu {

class EngineTimer;
class InventoryItemModel;
class PriceShortfallMark;
class SelectedInventoryItemHolder;
class TicketsRewardedButton;
class UIItemStatsController;
class UIMoneyWidget;
class UIRarityWidget;

/// What both item windows share: they show the item that `SelectedInventoryItemHolder` holds, with
/// a stats panel made at each show and destroyed at each hide; closing forgets the item. Each
/// window's card waits, hidden over its dimmed background, until the item's shot is on the panel.
class ItemWindowParts final : public engine::Tracked {
 public:
  ItemWindowParts();
  ~ItemWindowParts() override;

  /// Answers the controller of the close buttons, which the window owns.
  std::unique_ptr<CloseButtonController> Init(UIItemWindowHierarchy& view, Context& context,
                                              Action close);
  /// False, changing nothing, without a selected item.
  bool Show();
  /// Shows `card` at once when the stats panel's picture is there or none is coming; else hides it
  /// until the picture comes, or for at most `kPictureWaitSeconds` of real time for a model that
  /// never comes. The close button on the card waits with it, and a back press meanwhile, or in
  /// the frame that shows the card, is dropped: it neither closes a card the player has not seen
  /// nor reaches a screen behind.
  void ShowWhenPictured(const Ref<engine::SceneObject>& card);
  /// Stops the wait too.
  void Hide();
  /// Forgets the selected item, and stops the wait.
  void Close();
  /// The item shown, or null.
  InventoryItemModel* Item() const;

 private:
  static constexpr float kPictureWaitSeconds = 1;

  void ShowCard();
  void StopWaiting();

  Ref<UIItemWindowHierarchy> view_;
  Ref<Context> context_;
  Ref<SelectedInventoryItemHolder> itemHolder_;
  std::unique_ptr<UIRarityWidget> rarity_;
  InventoryViewProviders viewProviders_;
  std::unique_ptr<UIItemStatsController> statsController_;
  Ref<engine::SceneObject> card_;
  Subscription pictureShown_;
  Ref<EngineTimer> pictureTimer_;
  /// The back key's wait, made at the first wait, lasts as long as these parts; it holds through
  /// the frame that ends a wait too, whose card is not drawn yet.
  bool waitRegistered_ = false;
  int64_t cardShownFrame_ = -1;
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
/// it. Either way the level goes on to the next. Its card, `window`, waits over the background for
/// the item's shot.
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

/// "ITEM_BUY_FOR_ADS_WINDOW": the item for a rewarded ad or a ticket. Its card waits over the
/// window's dimmer for the item's shot.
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
