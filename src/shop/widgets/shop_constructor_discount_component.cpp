/*
 * Shows or hides the discount block of a shop item and runs its countdown. OnInit collects the
 * services and views, UpdateWidget decides once whether a discount row applies and fills in the
 * texts, and from then on the second tick only rewrites the timer labels. The end of the discount
 * is read from the item's shared record, not stored here.
 */
#include "shop/widgets/shop_constructor_discount_component.h"

#include "content/localisation/localisation.h"
#include "core/context/context.h"
#include "core/time/time_manager.h"
#include "foundation/text/strings.h"
#include "foundation/time/duration_text.h"
#include "foundation/time/time_utils.h"
#include "model/commands/shared_commands_manager.h"
#include "model/shop/shop_shared_helper.h"
#include "model/store/shared_model_manager.h"
#include "shop/store/store_inapps_validate_utils.h"
#include "shop/store/store_service.h"
#include "tables/economy/shop_tables.h"

namespace zavudu {
namespace {

/// The decimal text of a float, without trailing zeros.
std::string AmountText(float amount) {
  // There is always a decimal point in this text, so the loop below stops there at the latest and
  // never eats zeros of the whole part: 30 becomes "30.00", then "30." and at last "30", while
  // 12.5 becomes "12.5".
  std::string text = fmt::format("{:.2f}", amount);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

}  // namespace

void ShopConstructorDiscountComponent::OnInit(const std::vector<OfferDiscountHierarchy*>& views) {
  // Without views there is nothing to update, so the services are not fetched and no tick is
  // subscribed.
  if (views.empty()) return;
  // The store may be missing; ShowOldPrice then leaves the label's text as it is.
  storeMediator_ = master_->GetContext().TryGetSharedObject<IStoreService>();
  timeManager_ = master_->GetContext().GetSharedObject<ITimeManager>();
  elements_ = views;
  // Needs timeManager_ and elements_, so it has to follow their assignment.
  UpdateWidget();
  AddDisposable(timeManager_->EachSecondTick.Subscribe(this, &Self::UpdateTimer));
}

void ShopConstructorDiscountComponent::UpdateWidget() {
  Context& context = master_->GetContext();
  // Gets the commands manager as well as the model, so this call is more than a lookup. A null row
  // means that no discount applies, and the views are then hidden.
  const RowRef<ShopItemInappsEntry> option = ShopSharedHelper::TrySetOfferDiscount(
      *context.GetSharedObject<ISharedModelManager>(), *timeManager_,
      *context.GetSharedObject<ISharedCommandsManager>(), *master_->Entry());
  const bool applies = static_cast<bool>(option);
  for (OfferDiscountHierarchy* view : elements_) {
    if (view->DiscountLabel) {
      view->DiscountLabel->Object().SetActive(applies);
      if (applies)
        view->DiscountLabel->SetText(ReplaceAll(Localisation::Get("Offer_DiscountLabel"),
                                                "%amount%", AmountText(option->OldPrice)));
    }
    if (applies) ShowOldPrice(*view, *option);
    if (view->DisountObject) view->DisountObject->SetActive(applies);
    // Switches the parent, so whatever surrounds the timer text goes with it.
    if (view->TimerLabel && view->TimerLabel->Object().Parent())
      view->TimerLabel->Object().Parent()->SetActive(applies);
    if (view->OldPriceLabel) view->OldPriceLabel->Object().SetActive(applies);
  }
  UpdateTimer();
}

void ShopConstructorDiscountComponent::ShowOldPrice(OfferDiscountHierarchy& view,
                                                    const ShopItemInappsEntry& option) {
  if (!view.OldPriceLabel || !storeMediator_) return;
  const RowRef<ShopItemInappsEntry> compared = option.InappToCompare;
  // A row to compare with takes precedence: the old price is then the store price of that other
  // product. If its product can't be found, the text stays unchanged, with no fallback to
  // OldPrice.
  if (option.InappToCompare.Id() >= 1) {
    const RowRef<InappsEntry> inapp = compared ? RowRef<InappsEntry>(compared->Inapp) : nullptr;
    const auto product = inapp ? storeMediator_->TryGetProduct(*inapp) : std::nullopt;
    if (product)
      view.OldPriceLabel->SetText(StoreInappsValidateUtils::GetProductLocalizedPrice(*product));
    return;
  }
  // With no row to compare, the old price is worked out from this row's own product and its
  // OldPrice; zero or less means there is none to show.
  if (option.OldPrice <= 0) return;
  const RowRef<InappsEntry> inapp = option.Inapp;
  const auto product = inapp ? storeMediator_->TryGetProduct(*inapp) : std::nullopt;
  if (product)
    view.OldPriceLabel->SetText(
        StoreInappsValidateUtils::GetProductOldPrice(*product, option.OldPrice));
}

int32_t ShopConstructorDiscountComponent::GetTimeLeft() const {
  const auto record =
      master_->GetContext().GetSharedObject<ISharedModelManager>()->GetNode<ShopItemSharedModel>(
          master_->Entry()->Id);
  // An item without a shared record has no discount end to count towards.
  if (!record) return 0;
  return TimeUtils::GetSecondsLeft(timeManager_->CurrentTimestamp(),
                                   record->DiscountEndTimestamp());
}

void ShopConstructorDiscountComponent::UpdateTimer() {
  // The time is worked out once per tick, so all views show the same text.
  const std::string text = TimeUtils::GetTimeLeft(GetTimeLeft(), true);
  for (OfferDiscountHierarchy* view : elements_) {
    if (view->TimerLabel) view->TimerLabel->SetText(text);
  }
}

}  // namespace zavudu
