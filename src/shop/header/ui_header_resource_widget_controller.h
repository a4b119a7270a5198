#pragma once

#include "ui/battle/money/resource_widget.h"

namespace zavudu {

class ShopModel;
class UIShopBridge;

/// A header money widget whose add button opens the shop at the currency's shop item. The button
/// shows only while the header state asks for it and that item can really be bought.
class UIHeaderResourceWidgetController final : public ResourceWidgetController {
 public:
  UIHeaderResourceWidgetController(ResourceWidgetHierarchy& view, Context& context,
                                   int32_t moneyId);

  void SetButtonActive(bool active) override;

 private:
  using Self = UIHeaderResourceWidgetController;

  /// The shop tab is open, and the currency's shop item exists and is active.
  bool HasBuyableShopItem() const;
  void HandleAdd();

  Ref<ShopModel> shopModel_;
  Ref<UIShopBridge> shopBridge_;
  Context* context_;
  RowRef<MoneyEntry> money_;
};

}  // namespace zavudu
