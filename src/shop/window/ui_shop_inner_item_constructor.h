#pragma once

#include <memory>

#include "core/context/disposable_list.h"
#include "core/ownership.h"

namespace engine {
class RectTransform;
}

namespace zavudu {

class Context;
class IShopConstructorPurchaseComponent;
class ShopItemModel;
class ShopWidgetConstructor;
struct ShopWidgetHierarchy;

/// One slot of the shop window bound to one shop item for the window's life. It shows while the
/// item is active, buys through its widget, and after each purchase flies the bought money to the
/// header and then refreshes; a purchase in the store is first confirmed by "PURCHASE_COMPLETE".
class UIShopInnerItemConstructor final : public DisposableList {
 public:
  UIShopInnerItemConstructor(ShopItemModel& model, Context& context, ShopWidgetHierarchy& view);
  ~UIShopInnerItemConstructor() override;

  ShopItemModel& Model() const { return *model_; }
  ShopWidgetConstructor& Widget() const { return *shopWidgetConstructor_; }
  engine::RectTransform& Rect() const;
  /// Shown while active; interactable unless a part of the widget forbids it; the "new" badge
  /// shows at the first refresh that displays the item.
  void Update();

 private:
  using Self = UIShopInnerItemConstructor;

  void PurchaseHandler(IShopConstructorPurchaseComponent& component, int32_t index);
  void FinishPurchase(int32_t index);
  void SubscriptionButtonHandler();

  Ref<ShopItemModel> model_;
  Context* context_;
  Ref<ShopWidgetHierarchy> hierarchy_;
  Ref<ShopWidgetConstructor> shopWidgetConstructor_;
};

}  // namespace zavudu
