/*
 * Decides when the city's offer button appears and whether it can be pressed. The money count is
 * remembered when an aim starts and compared when it ends; a drop to zero stores a seen flag in
 * LocalData, and that flag alone makes the button visible. If the offer exists, each engine update
 * then switches the button between ready and counting down. `showOfferLocked` puts the check at
 * the end of an aim off until SetShowOfferLocked clears it.
 */
#include "meta/city/city_offer_controller.h"

#include <algorithm>

#include "core/context/context.h"
#include "core/storage/local_data.h"
#include "core/time/engine_events.h"
#include "core/time/time_manager.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "foundation/time/duration_text.h"
#include "gameplay/aiming/aim_events.h"
#include "meta/city/city_settings.h"
#include "model/money/money_utils.h"
#include "model/schema/money_models.h"
#include "model/schema/shop_models.h"
#include "model/store/shared_model_manager.h"
#include "shop/model/shop_events.h"
#include "shop/offer_window/offer_views.h"
#include "shop/offer_window/ui_offer_button_controller.h"
#include "shop/offers/zavudu_offer_model.h"
#include "shop/offers/zavudu_offers_manager.h"
#include "tables/economy/shop_item_tables.h"
#include "tables/economy/shop_tables.h"
#include "tables/levels/city_tables.h"
#include "ui/framework/ui_names.h"

namespace zavudu {

// Only `button` is required, and the constructor and EngineUpdateHandler use it without a null
// test; the other two are tested before each use.
void UICityBuilderOfferHierarchy::Fields(engine::FieldList& fields) {
  fields.Require("button", button);
  fields.Add("buttonHighlight", buttonHighlight);
  fields.Add("timer", timer);
}

UICityBuilderOfferController::UICityBuilderOfferController(UICityBuilderOfferHierarchy& view,
                                                           Context& context)
    : UIElementControllerOf(view, ZavuduUiUiElement::CityBuilderOffer) {
  SetContext(context);
  manager_ = context.GetSharedObject<ISharedModelManager>();
  offersManager_ = context.TryGetSharedObject<ZavuduOffersManager>();
  timeManager_ = context.GetSharedObject<ITimeManager>();
  const Ref<UIOfferButtonController> button =
      AddDisposable(std::make_unique<UIOfferButtonController>(*view.button, context));
  AddDisposable(context.events.Subscribe<AimChangedEvent>(
      this, &UICityBuilderOfferController::AimStateChangeHandler));
  settings_ = CitySettings(context);
  if (settings_) {
    offer_ = settings_->CityBuilderOffer;
    // Without the offers manager or the offer, the button is neither filled nor updated each
    // frame, but its visibility still follows the seen flag.
    if (const Ref<ZavuduOfferModel> offer =
            offersManager_ ? offersManager_->TryGetOffer(offer_.Id()) : nullptr) {
      button->Init(*offer);
      AddDisposable(context.events.Subscribe<EngineUpdateEvent>(
          this, &UICityBuilderOfferController::EngineUpdateHandler));
    }
  }
  UpdateButtonState();
}

// Gives 0 both for an empty purse and for missing settings or money; TryShowOffer tells them apart
// only by requiring an earlier count above 0.
int32_t UICityBuilderOfferController::MoneyCount() const {
  if (!settings_) return 0;
  const auto money = MoneyUtils::TryGetMoney(*manager_, settings_->MoneyType.Id());
  return money ? money->Value() : 0;
}

// The key holds the offer's id, so a different offer in the settings starts unseen: id 42 gives
// "OFFER_SEEN_42".
std::string UICityBuilderOfferController::SeenValueKey() const {
  return "OFFER_SEEN_" + std::to_string(offer_.Id());
}

void UICityBuilderOfferController::AimStateChangeHandler() {
  if (AimChangedEvent::isAiming) {
    // Kept after the aim ends, so that a check held back by the lock can still compare with it
    // once the lock is cleared.
    previousMoneyCount_ = MoneyCount();
  } else if (!showOfferLocked) {
    TryShowOffer();
  }
}

void UICityBuilderOfferController::TryShowOffer() {
  // Only a fall from above zero to exactly zero counts: 3 to 0 shows the offer, while 3 to 1 and 0
  // to 0 do not.
  if (ShopDeveloperSettings::disableOffersPresentation || previousMoneyCount_ <= 0 ||
      MoneyCount() != 0)
    return;
  LocalData::SetValue(SeenValueKey(), true);
  UpdateButtonState();
}

void UICityBuilderOfferController::SetShowOfferLocked(bool locked) {
  showOfferLocked = locked;
  if (!locked) TryShowOffer();
}

void UICityBuilderOfferController::UpdateButtonState() {
  if (!hierarchy_) return;
  const bool active = LocalData::GetValueSafe<bool>(SeenValueKey(), false);
  // Without a shop item record there is nothing to count down, so the timer is hidden before the
  // button shows.
  if (active && !ItemModel() && hierarchy_->timer) hierarchy_->timer->Object().SetActive(false);
  hierarchy_->SetActive(active);
}

std::shared_ptr<ShopItemSharedModel> UICityBuilderOfferController::ItemModel() const {
  const RowRef<OffersEntry> row = offer_.Entry();
  return row ? manager_->GetNode<ShopItemSharedModel>(row->ShopItem.Id()) : nullptr;
}

int32_t UICityBuilderOfferController::GetTimeLeft() const {
  const std::shared_ptr<ShopItemSharedModel> item = ItemModel();
  const RowRef<OffersEntry> row = offer_.Entry();
  const RowRef<ShopItemsEntry> shopItem = row ? row->ShopItem.Entry() : nullptr;
  if (!item || !shopItem || shopItem->Timer.Items().empty()) return 0;
  // Only the first timer of the shop item counts. A purchase at 1000 with a timer of 300 ends at
  // 1300: at 1200 there are 100 seconds left, and from 1300 on the result is held at 0.
  const int32_t end = item->LastPurchaseTimestamp() + shopItem->Timer.Items().front()->Timer;
  return std::max(0, end - timeManager_->CurrentTimestamp());
}

void UICityBuilderOfferController::EngineUpdateHandler() {
  if (!hierarchy_) return;
  const int32_t left = GetTimeLeft();
  const bool ready = left <= 0;
  if (hierarchy_->timer) {
    // The text is set only while time is left, and before the label is shown, so it does not
    // appear with an old value.
    if (!ready) hierarchy_->timer->SetText(TimeUtils::GetTimeLeft(left, true));
    hierarchy_->timer->Object().SetActive(!ready);
  }
  if (hierarchy_->buttonHighlight) hierarchy_->buttonHighlight->SetActive(ready);
  const UIOfferButtonHierarchy& button = *hierarchy_->button;
  if (button.title) button.title->Object().SetActive(ready);
  if (button.button) button.button->SetInteractable(ready);
}

}  // namespace zavudu
