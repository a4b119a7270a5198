#pragma once

#include <optional>
#include <string>

#include "ui/battle/money/resource_widget.h"

namespace zavudu {

class MoneyToolTipProvider;
class ShopModel;
class UIShopBridge;
struct UIPopupHierarchy;

/// A header money widget whose add button opens the shop at the currency's shop item, and whose
/// info button shows the currency's tooltip, kept up to date while it is open. The add button shows
/// only while the header state asks for it and that item can really be bought.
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
  /// Nothing while its tooltip is open, or for a currency without a tooltip text.
  void HandleInfo();
  std::optional<std::string> TooltipText();

  Ref<ShopModel> shopModel_;
  Ref<UIShopBridge> shopBridge_;
  Context* context_;
  RowRef<MoneyEntry> money_;
  Ref<UIPopupHierarchy> popup_;
  Ref<MoneyToolTipProvider> tooltipProvider_;
};

}  // namespace zavudu
