#pragma once

#include <memory>

#include "core/context/disposable_list.h"
#include "shop/offer_window/offer_views.h"

namespace zavudu {

class CloseButtonController;
class ShopWidgetConstructor;
class ZavuduOffersManager;

/// The part of an offer's widget that the offers window drives: its close buttons and its flight
/// of bought money.
class IZavuduOfferMainComponent : public virtual IDisposable, public virtual Tracked {
 public:
  /// The callback runs once the icons have landed, or at once when none fly.
  virtual void SendFlyingIcons(int32_t bonusIndex, Action callback) = 0;
};

/// An offer's widget: "no thanks", the background and a second close button clear the selection.
/// The first showing of each offer is remembered under "OFFER_SEEN_" and its id.
class UIZavuduOfferMainComponent final : public DisposableList, public IZavuduOfferMainComponent {
 public:
  static constexpr const char* SEEN_KEY_PREFIX = "OFFER_SEEN_";

  explicit UIZavuduOfferMainComponent(ShopWidgetConstructor& master);
  ~UIZavuduOfferMainComponent() override;

  void SendFlyingIcons(int32_t bonusIndex, Action callback) override;
  void Dispose() override { DisposableList::Dispose(); }

 private:
  Ref<UIZavuduOfferMainHierarchy> hierarchy_;
  Ref<ZavuduOffersManager> offersManager_;
  ShopWidgetConstructor* master_;
};

/// A subscription's widget: after the purchase, every bonus that is not the daily reward flies.
class UIZavuduSubscriptionMainComponent final : public DisposableList,
                                                public IZavuduOfferMainComponent {
 public:
  static constexpr const char* SEEN_KEY_PREFIX = "OFFER_SEEN_";

  explicit UIZavuduSubscriptionMainComponent(ShopWidgetConstructor& master);
  ~UIZavuduSubscriptionMainComponent() override;

  void SendFlyingIcons(int32_t bonusIndex, Action callback) override;
  void Dispose() override { DisposableList::Dispose(); }

 private:
  Ref<UIZavuduSubscriptionMainHierarchy> hierarchy_;
  Ref<ZavuduOffersManager> offersManager_;
  ShopWidgetConstructor* master_;
};

}  // namespace zavudu
