#pragma once

#include "shop/widgets/shop_widget_constructor.h"

namespace zavudu {

class IStoreService;
class ITimeManager;

/// The discount block of an item with a timed in-app row: its label, the crossed-out old price
/// and the countdown. Whether it shows is decided once, when the widget is made; the countdown
/// then runs down to 0 without hiding it.
class ShopConstructorDiscountComponent final
    : public ShopConstructorComponent<OfferDiscountHierarchy> {
 public:
  /// Seconds until the discount ends; 0 without a record or a discount.
  int32_t GetTimeLeft() const;

 private:
  using Self = ShopConstructorDiscountComponent;

  void OnInit(const std::vector<OfferDiscountHierarchy*>& views) override;
  void UpdateWidget();
  void ShowOldPrice(OfferDiscountHierarchy& view, const ShopItemInappsEntry& option);
  void UpdateTimer();

  Ref<IStoreService> storeMediator_;
  Ref<ITimeManager> timeManager_;
  std::vector<OfferDiscountHierarchy*> elements_;
};

}  // namespace zavudu
