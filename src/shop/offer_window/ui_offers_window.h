#pragma once

#include <memory>
#include <vector>

#include "core/events/subscription.h"
#include "shop/offer_window/offer_views.h"
#include "tables/economy/shop_item_tables.h"
#include "ui/framework/elements/ui_element_controller.h"

namespace zavudu {

class IShopConstructorPurchaseComponent;
class IZavuduOfferMainComponent;
class ShopWidgetConstructor;
class ZavuduOffersManager;

/// The offers window ("OFFER"): the widget of whatever the offers manager has selected, rebuilt
/// on every change of the selection. A purchase in it flies the bought money to the header and
/// then clears the selection, which closes the window; a purchase in the store is first confirmed
/// by "PURCHASE_COMPLETE".
class UIOffersWindow final : public UIElementControllerOf<UIOffersWindowHierarchy> {
 public:
  static constexpr float FADE_SECONDS = 0.3f;

  UIOffersWindow();
  ~UIOffersWindow() override;

  std::string ElementId() const override;
  void Dispose() override;

  /// Null while nothing is shown.
  ShopWidgetConstructor* Widget() const { return constructor_.get(); }

 protected:
  std::unique_ptr<TweenPreset> GetAppearanceTween() override;
  void OnInit() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  using Self = UIOffersWindow;

  void TryShowSelectedOffer();
  void Show(const RowRef<ShopItemsEntry>& item);
  void DisposeWidget();
  void PurchaseHandler(IShopConstructorPurchaseComponent& component, int32_t index);
  /// Flies the bought money to the header, then clears the selection.
  void FinishPurchase(int32_t index);
  void SetHeaderState(bool shown);

  Ref<ZavuduOffersManager> offersManager_;
  std::unique_ptr<ShopWidgetConstructor> constructor_;
  std::unique_ptr<IZavuduOfferMainComponent> offer_;
  std::vector<Subscription> purchases_;
  /// The widget shows an offer, and not a shop item alone. Kept apart from the selection, since
  /// buying a one-time offer ends it while its window still finishes.
  bool showsOffer_ = false;
};

}  // namespace zavudu
