/*
 * Runs the countdowns of a shop item and switches the views between their waiting and ready
 * states. The timers component makes one timer for each matching timer row, or falls back to the
 * discount when a view has no row. Each timer recounts on the second tick, and a timer with a row
 * also does so after a purchase of its option. When time runs out, it asks for an update of the
 * shop item through a global event.
 */
#include "shop/widgets/shop_constructor_timers_component.h"

#include "core/context/context.h"
#include "core/time/time_manager.h"
#include "foundation/time/duration_text.h"
#include "foundation/time/time_utils.h"
#include "model/schema/shop_models.h"
#include "model/store/shared_model_manager.h"
#include "shop/model/shop_events.h"

namespace zavudu {

// timeManager_ is fetched through context_, so context_ must be declared before it in the class.
ShopConstructorTimer::ShopConstructorTimer(ShopConstructorTimerHierarchy& hierarchy,
                                           RowRef<ShopItemTimerEntry> timer,
                                           ShopWidgetConstructor& master)
    : hierarchy_(&hierarchy),
      timerEntry_(std::move(timer)),
      shopItemEntry_(master.Entry()),
      context_(&master.GetContext()),
      timeManager_(context_->GetSharedObject<ITimeManager>()) {
  AddDisposable(timeManager_->EachSecondTick.Subscribe(this, &Self::Update));
  Update();
  // Finds only the purchase parts that the widget has already made.
  for (auto* purchase : master.TryGetComponentsByInterface<IShopConstructorPurchaseComponent>())
    AddDisposable(purchase->SubscribeOnPurchase({this, &Self::OnPurchase}));
}

int32_t ShopConstructorTimer::GetTimeLeft() const {
  // Looked up each time: a purchase or an offer may replace the record.
  const auto record =
      context_->GetSharedObject<ISharedModelManager>()->GetNode<ShopItemSharedModel>(
          shopItemEntry_->Id);
  if (!record) return 0;
  const int32_t now = timeManager_->CurrentTimestamp();
  // A timer with a row counts from the last purchase; one without a row counts to the end of the
  // discount.
  if (timerEntry_) return timerEntry_->SecondsLeft(now, record->LastPurchaseTimestamp());
  // An end below 1 means no discount has been set. With an end of 5000 and a current time of 4940,
  // 60 seconds are left.
  if (record->DiscountEndTimestamp() < 1) return 0;
  return TimeUtils::GetSecondsLeft(now, record->DiscountEndTimestamp());
}

void ShopConstructorTimer::Update() {
  const int32_t seconds = GetTimeLeft();
  SetActive(seconds > 0);
  if (hierarchy_->timer) hierarchy_->timer->SetText(TimeUtils::GetTimeLeft(seconds, true));
  if (seconds > 0) {
    // Arms the event again, so each new countdown can report its own end.
    isEventSent_ = false;
  } else if (!std::exchange(isEventSent_, true)) {
    context_->events.Invoke<UpdateShopItemGlobalEvent>();
  }
}

// While the timer runs, the interactable groups are locked and the inactive objects hidden; at its
// end both come back.
void ShopConstructorTimer::SetActive(bool running) {
  for (const auto& object : hierarchy_->activeObjects) {
    if (object) object->SetActive(running);
  }
  for (const auto& object : hierarchy_->inactiveObjects) {
    if (object) object->SetActive(!running);
  }
  for (const auto& group : hierarchy_->interactables) {
    if (group) group->SetInteractable(!running);
  }
  for (ColorableGraphics& graphics : hierarchy_->colorableGraphics) graphics.SetActive(!running);
}

void ShopConstructorTimer::OnPurchase(IShopConstructorPurchaseComponent&, int32_t index) {
  // Recounts at once instead of waiting for the next tick. Discount timers have no row and ignore
  // purchases.
  if (timerEntry_ && timerEntry_->Index == index) Update();
}

void ShopConstructorTimersComponent::OnInit(
    const std::vector<ShopConstructorTimerHierarchy*>& views) {
  for (ShopConstructorTimerHierarchy* view : views) {
    bool added = false;
    for (const RowRef<ShopItemTimerEntry>& row : master_->Entry()->Timer.Items()) {
      if (row->Index != view->index) continue;
      Add(*view, row);
      added = true;
    }
    // Timer rows win; a timed in-app row is used only for a view that none of them matched. The
    // null row passed on is what makes the timer follow the discount.
    if (!added) {
      for (const RowRef<ShopItemInappsEntry>& inapp : master_->Entry()->Inapps.Items()) {
        if (inapp->Timer <= 0) continue;
        Add(*view, nullptr);
        added = true;
      }
    }
    // A view without any timer is hidden altogether.
    view->SetActive(added);
  }
}

void ShopConstructorTimersComponent::Add(ShopConstructorTimerHierarchy& view,
                                         RowRef<ShopItemTimerEntry> timer) {
  timers_[view.index] =
      AddDisposable(std::make_unique<ShopConstructorTimer>(view, std::move(timer), *master_));
}

// One running timer of the locked kind is enough to block the item; without timers it stays
// interactable.
bool ShopConstructorTimersComponent::Interactable() const {
  for (const auto& [index, timer] : timers_) {
    if (timer && timer->IsLockedTimer() && timer->IsTimerActive()) return false;
  }
  return true;
}

}  // namespace zavudu
