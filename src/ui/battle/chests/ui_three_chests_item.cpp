/*
 * Runs a single chest from its entrance to the flight of its pay. The free button and the ad
 * button both end in HandleOpened, which raises OnOpened; the owner answers by calling SetBonus,
 * and only then is the opening sequence built. That sequence reports the reveal through
 * OnAnimationComplete and finally sends the icons flying. The entrance and the opening share one
 * tween, which is completed before another replaces it.
 */
#include "ui/battle/chests/ui_three_chests_item.h"

#include <string>

#include "assets/audio/audio_manager.h"
#include "assets/sprites/icons_manager.h"
#include "assets/tables/sprite_tables.h"
#include "core/context/context.h"
#include "core/events/safe_invoke.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"
#include "services/ads/ads_game_controller.h"
#include "shop/ads/tickets_rewarded_button.h"
#include "shop/widgets/ui_label_icon_bonus_slot.h"
#include "tables/economy/bonus_tables.h"
#include "tables/economy/money_tables.h"
#include "tables/ids/ui_ids.h"
#include "ui/battle/money/money_events.h"
#include "ui/framework/actions/actions_bus_controller.h"
#include "ui/framework/ui_texts.h"

namespace zavudu {
namespace {

constexpr int32_t kFlyingIconsSound = 23;

void SetLabel(UILabeledButton* button, const std::string& key) {
  if (button && button->Label) button->Label->SetText(UiText(key));
}

}  // namespace

void UIThreeChestsItemHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("idleState", idleState);
  fields.Add("claimedState", claimedState);
  fields.Add("canvasGroup", canvasGroup);
  fields.Add("freeButton", freeButton);
  fields.Add("adButton", adButton);
  fields.Add("moneyIcon", moneyIcon);
  fields.Add("count", count);
  fields.Add("animatedObject", animatedObject);
  fields.Add("safeIcon", safeIcon);
  fields.Add("moneyWidgetRect", moneyWidgetRect);
  fields.Add("checkmark", checkmark);
}

UIThreeChestsItemController::UIThreeChestsItemController(
    UIThreeChestsItemHierarchy& hierarchy, Context& context, int32_t index,
    Delegate<int32_t()> getOpenedChestsCountFunc)
    : Index(index),
      hierarchy_(hierarchy),
      context_(context),
      getOpenedChestsCountFunc_(std::move(getOpenedChestsCountFunc)) {
  if (hierarchy.freeButton && hierarchy.freeButton->Button)
    AddDisposable(context.GetSharedObject<ActionsBusController>()->Register(
        UiElement::CommonButton, *hierarchy.freeButton->Button, {this, &Self::HandleFree}));
  if (hierarchy.adButton) {
    adButton_ = AddDisposable(std::make_unique<TicketsRewardedButton>(
        *hierarchy.adButton, context, Action(this, &Self::HandleOpened), "three_chests"));
    adButton_->preClickCallback = {this, &Self::HandlePreClick};
    SetLabel(hierarchy.adButton.Get(), adButton_->ForTickets() ? "UI_ChestOpen" : "UI_Chest_Free");
    AddDisposable(context.GetSharedObject<AdsGameController>()->SubscribeToAdClose(
        AdUnit::Rewarded, {this, [this] { OnAdClosed.SafeInvoke(*this); }}));
  }
  SetLabel(hierarchy.freeButton.Get(), "UI_ChestOpen");
  // Registered as a disposable, so that disposing the chest also ends a tween still under way.
  AddDisposable(Action(this, &Self::CompleteTween));
  Reset();
}

UIThreeChestsItemController::~UIThreeChestsItemController() = default;

// The closed look: the still safe is visible and the animated one is off until an opening starts.
void UIThreeChestsItemController::Reset() {
  if (hierarchy_->animatedObject) hierarchy_->animatedObject->SetActive(false);
  if (hierarchy_->safeIcon) hierarchy_->safeIcon->SetActive(true);
}

void UIThreeChestsItemController::HoldAdWhile(Delegate<bool()> condition) {
  if (adButton_) adButton_->holdAd = std::move(condition);
}

// Kill is asked to complete the tween, so that an entrance cut short by a tap does not leave the
// chest half faded.
void UIThreeChestsItemController::CompleteTween() {
  if (tween_) tween_->Kill(true);
  tween_ = nullptr;
}

// With a delay of 0.35 and a duration of 0.2 the chest fades in from 0.35 s to 0.55 s, and its
// punch starts at 0.53 s, just before the fade ends.
void UIThreeChestsItemController::Show(float delay, float duration) {
  CompleteTween();
  const UIThreeChestsItemHierarchy& view = *hierarchy_;
  // Made transparent right away, since the fade starts only after the delay and the chest would be
  // visible until then.
  if (view.canvasGroup) view.canvasGroup->SetAlpha(0);
  if (view.animatedObject) view.animatedObject->SetActive(false);
  engine::Sequence& sequence = engine::tween::NewSequence(*this);
  if (view.canvasGroup) sequence.Insert(delay, engine::tween::Fade(*view.canvasGroup, 1, duration));
  sequence.Insert(delay + 0.9f * duration,
                  engine::tween::PunchScale(view.Object(), engine::Vec3(0.1f), duration, 10, 1));
  tween_ = sequence;
}

// An opened chest does not get this call at the moment of opening: the owner updates the other
// chests then, and this one when its reveal is reported, so the claimed look does not cut the
// animation short.
void UIThreeChestsItemController::SetState(State state) {
  const UIThreeChestsItemHierarchy& view = *hierarchy_;
  if (view.freeButton) view.freeButton->SetActive(state == State::Free);
  if (view.adButton) view.adButton->SetActive(state == State::ForAds);
  if (view.idleState) view.idleState->SetActive(state != State::Opened);
  if (view.claimedState) view.claimedState->SetActive(state == State::Opened);
}

void UIThreeChestsItemController::SetLocked(bool locked) {
  if (hierarchy_->canvasGroup) hierarchy_->canvasGroup->SetInteractable(!locked);
}

// Returns the roll it displayed, so that the caller can pay exactly these items; a second roll
// could differ.
DisplayRoll UIThreeChestsItemController::SetBonus(const BonusEntry& bonus) {
  DisplayRoll roll = RollForDisplay(context_, bonus);
  SetBonus(roll);
  return roll;
}

// Takes a roll made earlier, as for the best reward announced beforehand. Only the first shown
// item reaches the label, the icon and the flying money. With nothing to show, the earlier values
// stay.
void UIThreeChestsItemController::SetBonus(const DisplayRoll& rolled) {
  if (rolled.shown.empty()) return;
  const std::shared_ptr<ItemViewData> data = GetViewData(*rolled.shown.front());
  if (!data) return;
  if (hierarchy_->count) hierarchy_->count->SetText(std::to_string(data->count));
  if (hierarchy_->moneyIcon && data->icon)
    context_.GetSharedObject<IconsManager>()->AssignIcon(data->icon, *hierarchy_->moneyIcon);
  moneyValue_ = MoneyValue(data->id, data->count);
}

// OnClick goes first, because the owner locks all the chests on it before the opening begins.
void UIThreeChestsItemController::HandleFree() {
  OnClick.SafeInvoke(*this);
  HandleOpened();
}

// The reward is named by the number of the opening, not by the chest's place: with one chest open,
// the next ad is named "2", whichever chest was tapped.
void UIThreeChestsItemController::HandlePreClick() {
  OnClick.SafeInvoke(*this);
  adButton_->SetRewardName(
      std::to_string((getOpenedChestsCountFunc_ ? getOpenedChestsCountFunc_() : 0) + 1));
}

void UIThreeChestsItemController::HandleOpened() {
  // Must precede the sequence: the owner sets the bonus during this call, and the count and icon
  // have to be filled before they pop into view.
  OnOpened.SafeInvoke(*this);
  SetLocked(true);
  CompleteTween();
  // Stays set until the icons are sent; the owner reads it through PayOnTheWay to hold the next
  // chest's ad.
  payOnTheWay_ = true;
  const UIThreeChestsItemHierarchy& view = *hierarchy_;
  const Ref<UIThreeChestsItemHierarchy> held = hierarchy_;
  engine::Sequence& sequence = engine::tween::NewSequence(*this);
  // The money widget is shrunk to nothing here so that it can grow to full size at 1.2 s.
  sequence.InsertCallback(0, {this, [held] {
                                if (held->animatedObject) held->animatedObject->SetActive(true);
                                if (held->safeIcon) held->safeIcon->SetActive(false);
                                if (held->moneyWidgetRect)
                                  held->moneyWidgetRect->Object().SetLocalScale(engine::Vec3(0));
                              }});
  if (view.moneyWidgetRect)
    sequence.Insert(1.2f, engine::tween::Scale(view.moneyWidgetRect->Object(), 1, 0.35f)
                              .SetEase(engine::Ease::OutBack));
  if (view.checkmark)
    sequence.Insert(
        1.2f, engine::tween::PunchScale(view.checkmark->Object(), engine::Vec3(0.2f), 0.3f, 10, 1));
  // The owner may unlock the chests on this event while the sequence still has 0.36 s to go. The
  // widget finishes growing at 1.55 s, and the icons leave from it at 1.56 s.
  sequence.InsertCallback(1.2f, {this, [this] {
                                   OnAnimationComplete.SafeInvoke(*this);
                                   if (hierarchy_->animatedObject)
                                     hierarchy_->animatedObject->SetActive(false);
                                 }});
  sequence.InsertCallback(1.56f, {this, &Self::SendFlyingIcons});
  tween_ = sequence;
}

// The flag is cleared before the check, so a chest without money to send does not keep holding the
// next ad.
void UIThreeChestsItemController::SendFlyingIcons() {
  payOnTheWay_ = false;
  if (!moneyValue_.Entry()) return;
  const engine::Vec3 start = hierarchy_->moneyIcon ? hierarchy_->moneyIcon->Object().Position()
                                                   : hierarchy_->Object().Position();
  // The event's data lives in the event type itself, so it must be written before Invoke for the
  // listeners to read it.
  FlyingIconsGlobalEvent::moneyType = moneyValue_.Type();
  FlyingIconsGlobalEvent::args = {.count = moneyValue_.Value, .startPosition = {start.x, start.y}};
  context_.events.Invoke<FlyingIconsGlobalEvent>();
  if (const auto audio = context_.TryGetSharedObject<AudioManager>())
    audio->PlaySound(SoundArgs(kFlyingIconsSound));
}

}  // namespace zavudu
