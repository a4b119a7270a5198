#pragma once

#include <memory>

#include "core/context/disposable_list.h"
#include "core/events/event.h"
#include "shop/widgets/shop_widget_views.h"
#include "tables/economy/money_tables.h"

namespace zavudu {

class Context;
class PriceShortfallMark;
class UIMoneyWidget;
class UnaffordableLook;

/// The labels of a purchase button: the money button's, and the ad button's for an ad and for a
/// ticket.
struct UniversalPurchaseButtonLocalization {
  std::string commonLabel;
  std::string adsLabel;
  std::string forTicketsLabel;
};

/// The button of one purchase option. A money option shows the price, and pays only when the
/// player has it; short of money it says which money is missing ("UI_NotEnough_" and the
/// currency's tech title), just above the button, and opens the shop at the missing currency's shop
/// item. An option for ads pays when its ad button rewards: with a ticket at once, else after the
/// ad. A tap on the card beside a money button buys nothing: short of money it says so, as the
/// button does. While the player cannot pay a money price, it is drawn in red on a grey button, as
/// one that is not available now, and in its own colours once he can; the button still answers a
/// tap, with what is missing.
class UniversalPurchaseButton final : public DisposableList {
 public:
  UniversalPurchaseButton(UniversalPurchaseButtonHierarchy& hierarchy, Context& context);
  ~UniversalPurchaseButton() override;

  /// Shows the batch's last value with its currency's icon. A price link that names no row is
  /// reported, and leaves the option without a price and its buttons not interactable.
  void Init(const ContentLink<MoneyBatchEntry>& price);
  /// `forTicketsLabel` is the ad button's while a click would spend a ticket.
  void SetLocalization(UniversalPurchaseButtonLocalization localization);
  /// The analytics labels of the ad.
  void SetAdsTriggerAndName(std::string trigger, std::string name);
  int32_t Index() const { return hierarchy_->index; }

  /// The player has paid.
  Event<UniversalPurchaseButton&> OnPurchase;

 private:
  using Self = UniversalPurchaseButton;

  void Update();
  void CommonButtonHandler();
  void AnswerCardTap();
  /// Says which money is missing and opens the shop at it.
  void ReportMissingMoney();
  void AdsRewardedCallback();

  void ShowPrice();
  /// Marks the price red, and the button grey, while the player's money falls short of it.
  void ShowShortfall();
  /// The money button, or the plain button that does the same; none without either.
  engine::Button* MoneyButton() const;
  void LockWithoutPrice(int32_t priceId);

  UniversalPurchaseButtonHierarchy* hierarchy_;
  /// On `price` or, when the view has one, on `priceLabel`; none without either.
  Ref<UIMoneyWidget> price_;
  /// On `price`; none without it.
  std::unique_ptr<PriceShortfallMark> shortfall_;
  /// On the money button; none without one.
  std::unique_ptr<UnaffordableLook> unaffordable_;
  RowRef<MoneyBatchEntry> priceEntry_;
  Ref<TicketsRewardedButton> adsButton_;
  UniversalPurchaseButtonLocalization localization_;
  Context* context_;
};

}  // namespace zavudu
