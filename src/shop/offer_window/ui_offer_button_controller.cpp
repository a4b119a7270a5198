/*
 * Runs one offer button, set up either from an offer or from a bare shop item. Both forms of
 * `Init` fill `item_`, from which `Tick` reads the discount time once a second, and a click
 * presents the offer or the item. `Reset` empties the button for reuse while its subscriptions
 * stay.
 */
#include "shop/offer_window/ui_offer_button_controller.h"

#include <algorithm>

#include "assets/sprites/icons_manager.h"
#include "core/context/context.h"
#include "core/time/time_manager.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "foundation/time/duration_text.h"
#include "model/commands/shared_commands_manager.h"
#include "model/schema/shop_models.h"
#include "model/shop/shop_shared_helper.h"
#include "model/store/shared_model_manager.h"
#include "shop/offers/zavudu_offers_manager.h"
#include "tables/ids/ui_ids.h"
#include "ui/framework/actions/actions_bus_controller.h"
#include "ui/framework/ui_names.h"

namespace zavudu {

UIOfferButtonController::UIOfferButtonController(UIOfferButtonHierarchy& hierarchy,
                                                 Context& context)
    : hierarchy_(&hierarchy), context_(&context) {
  timeManager_ = context.GetSharedObject<ITimeManager>();
  manager_ = context.GetSharedObject<ISharedModelManager>();
  commandsManager_ = context.GetSharedObject<ISharedCommandsManager>();
  if (hierarchy.button)
    AddDisposable(context.GetSharedObject<ActionsBusController>()->Register(
        UiElement::CommonButton, *hierarchy.button, {this, &Self::Handle}));
  AddDisposable(timeManager_->EachSecondTick.Subscribe(Action(this, &Self::Tick)));
}

void UIOfferButtonController::Init(ZavuduOfferModel& offer) {
  offer_ = &offer;
  item_ = offer.Entry()->ShopItem;
  const RowRef<OffersEntry> row = offer.Entry();
  // An icon id of 0 assigns nothing, so the button keeps the sprite it has.
  if (hierarchy_->icon && row->Icon.Id() != 0)
    context_->GetSharedObject<IconsManager>()->AssignIcon(row->Icon, *hierarchy_->icon);
  if (hierarchy_->title) {
    const std::optional<std::string> title = row->TryGetButtonTitle();
    // A missing title and an empty one both hide the label.
    hierarchy_->title->Object().SetActive(title && !title->empty());
    if (title) hierarchy_->title->SetText(*title);
  }
  SetActive(true);
  // Run at once, so the timer is right from the start instead of up to a second later.
  Tick();
}

void UIOfferButtonController::Init(RowRef<ShopItemsEntry> item) {
  item_ = std::move(item);
  SetActive(true);
  Tick();
}

void UIOfferButtonController::SetActive(bool active) { hierarchy_->SetActive(active); }

// The tick goes on after this; with `item_` null it finds no record and keeps the timer and
// discount sign hidden.
void UIOfferButtonController::Reset() {
  offer_ = nullptr;
  item_ = nullptr;
  if (hierarchy_->icon) hierarchy_->icon->SetSprite({});
  SetActive(false);
}

void UIOfferButtonController::Handle() {
  const auto offers = context_->GetSharedObject<ZavuduOffersManager>();
  // Comes first because a button set up from an offer has `item_` as well.
  if (offer_) return offers->PresentNow(*offer_);
  if (item_) offers->PresentNow(item_);
}

void UIOfferButtonController::Tick() {
  const auto record = item_ ? manager_->GetNode<ShopItemSharedModel>(item_->Id) : nullptr;
  // The record of an offer's item may come after the offer itself; its discount starts with it.
  if (offer_ && record && record->DiscountEndTimestamp() == 0)
    ShopSharedHelper::TrySetOfferDiscount(*manager_, *timeManager_, *commandsManager_, *item_);
  // An end of 1000 at time 940 leaves 60 seconds; at 1010 the difference of -10 is clamped to 0,
  // which hides the timer. An end of 0, for a discount not yet started, gives 0 as well.
  const int32_t seconds =
      record ? std::max(0, record->DiscountEndTimestamp() - timeManager_->CurrentTimestamp()) : 0;
  const bool shown = record && seconds > 0;
  if (hierarchy_->timer) {
    hierarchy_->timer->SetText(TimeUtils::GetTimeLeft(seconds, true));
    // The parent is switched rather than the text, so that whatever surrounds the timer hides with
    // it.
    if (auto* parent = hierarchy_->timer->Object().Parent()) parent->SetActive(shown);
  }
  if (hierarchy_->discountSign) hierarchy_->discountSign->SetActive(shown);
}

}  // namespace zavudu
