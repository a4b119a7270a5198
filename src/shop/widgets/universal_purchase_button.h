#pragma once

#include "core/context/disposable_list.h"
#include "core/events/event.h"
#include "shop/widgets/shop_widget_views.h"
#include "tables/economy/money_tables.h"

namespace zavudu {

class Context;

/// The money button of one purchase option: shows the price, and pays only when the player has
/// it; short of money it opens the shop at the missing currency's shop item.
class UniversalPurchaseButton final : public DisposableList {
 public:
  UniversalPurchaseButton(UniversalPurchaseButtonHierarchy& hierarchy, Context& context);

  void Init(RowRef<MoneyBatchEntry> price);
  void SetLocalization(std::string commonLabel);
  int32_t Index() const { return hierarchy_->index; }

  /// The player has paid.
  Event<UniversalPurchaseButton&> OnPurchase;

 private:
  using Self = UniversalPurchaseButton;

  void Update();
  void CommonButtonHandler();

  UniversalPurchaseButtonHierarchy* hierarchy_;
  RowRef<MoneyBatchEntry> priceEntry_;
  std::string commonLabel_;
  Context* context_;
};

}  // namespace zavudu
