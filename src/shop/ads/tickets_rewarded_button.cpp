/*
 * Handles a button that pays its reward either for a ticket or for a rewarded ad. A click goes to
 * SpendTicket while the player holds tickets, which rewards within the same call. Otherwise a
 * listener may take the click over, and failing that ShowRewardedAd subscribes to the reward,
 * waits out the booster's delay and any hold, and asks for the ad; OnReward pays later. Both paths
 * stop the wheel before the reward callback runs, so the multiplier it can ask for is the one the
 * player stopped at. Disposal ends the timer, the hold and the subscriptions.
 */
#include "shop/ads/tickets_rewarded_button.h"

#include "assets/sprites/icons_manager.h"
#include "assets/tables/sprite_tables.h"
#include "content/store/content.h"
#include "core/context/context.h"
#include "core/log/log.h"
#include "core/time/engine_timer_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "model/commands/shared_commands_manager.h"
#include "model/money/money_commands.h"
#include "model/store/shared_model_manager.h"
#include "services/ads/ads_game_controller.h"
#include "services/statistics/senders/ads_statistics_sender.h"
#include "shop/ads/ad_booster_controller.h"
#include "shop/ads/ads_button_events.h"
#include "tables/economy/money_tables.h"
#include "ui/battle/money/money_events.h"
#include "ui/framework/actions/actions_bus_controller.h"

namespace zavudu {

void AdButtonBaseHierarchy::Fields(engine::FieldList& fields) {
  UILabeledButton::Fields(fields);
  fields.Add("BlockerButton", BlockerButton);
  fields.Add("AdBooster", AdBooster);
}

void TicketsRewardedButtonHierarchy::Fields(engine::FieldList& fields) {
  AdButtonBaseHierarchy::Fields(fields);
  fields.Add("adsIcon", adsIcon);
  fields.Add("ticketsIcon", ticketsIcon);
}

TicketsRewardedButton::TicketsRewardedButton(TicketsRewardedButtonHierarchy& view, Context& context,
                                             Action rewardedCallback, std::string rewardType,
                                             std::string elementId)
    : hierarchy_(&view),
      context_(context),
      ads_(context.GetSharedObject<AdsGameController>()),
      rewardedCallback_(std::move(rewardedCallback)),
      rewardType_(std::move(rewardType)) {
  Update();
  if (view.AdBooster)
    boosterController_ =
        AddDisposable(std::make_unique<AdBoosterController>(view, *view.AdBooster, context));
  const auto bus = context.GetSharedObject<ActionsBusController>();
  if (view.Button)
    AddDisposable(bus->Register(elementId, *view.Button, {this, &Self::HandleClicked}));
  if (view.BlockerButton)
    AddDisposable(
        bus->Register(elementId, *view.BlockerButton, {this, &Self::HandleBlockerClicked}, false));
  AddDisposable(ads_->SubscribeToAdLoad(AdUnit::Rewarded, {this, &Self::UpdateButton}));
  AddDisposable(ads_->SubscribeToAdClose(AdUnit::Rewarded, {this, &Self::HandleAdClosed}));
  // The delay timer and the hold routine both call back into this object, so neither may outlive
  // it.
  AddDisposable(Action(this, &Self::StopDelay));
  AddDisposable(Action(this, [this] { rewardSubscription_.Dispose(); }));
  // The icons are set once the tickets currency is known, so a player with tickets never sees
  // the ad icon first.
  adsSettings_ = context.content->GetSettings<CommonAdsSettingsEntry>();
  // Needs adsSettings_, which ForTickets reads through TryGetTicketsModel. Without settings or a
  // tickets currency the ad icon shows.
  UpdateState();
  if (!adsSettings_ || !adsSettings_->AdsTickets) return;
  // A currency without an icon leaves the template's own ticket.
  if (view.ticketsIcon && adsSettings_->AdsTickets->Icon)
    context.GetSharedObject<IconsManager>()->AssignIcon(adsSettings_->AdsTickets->Icon,
                                                        *view.ticketsIcon);
  if (const auto tickets = TryGetTicketsModel()) {
    ticketsSubscription_ = tickets->ValueChangedEvent().Subscribe(this, &Self::OnTicketsChanged);
    AddDisposable(Action(this, [this] { ticketsSubscription_.Dispose(); }));
  }
}

void TicketsRewardedButton::Update() { UpdateButton(ads_->IsAdLoaded(AdUnit::Rewarded)); }

void TicketsRewardedButton::SetActive(bool active) { hierarchy_->SetActive(active); }

void TicketsRewardedButton::SetRewardTriggerAndName(std::string trigger, std::string name) {
  rewardType_ = std::move(trigger);
  rewardName_ = std::move(name);
}

void TicketsRewardedButton::SetupBooster(RowRef<AdBoostersEntry> booster,
                                         const MoneyBatch& reward) {
  // Read before the row is moved into the wheel's Setup, and kept even for a button that has no
  // wheel.
  delay_ = booster ? booster->AdDelay : 0;
  if (boosterController_) boosterController_->Setup(std::move(booster), reward);
}

int32_t TicketsRewardedButton::TryGetBoostModifier() const {
  return boosterController_ ? boosterController_->TryGetBoosterModifier() : 1;
}

void TicketsRewardedButton::StopBooster() {
  if (boosterController_) boosterController_->Stop();
}

// Null when the settings or their tickets currency are missing, which ForTickets takes as holding
// no tickets.
std::shared_ptr<MoneySharedModel> TicketsRewardedButton::TryGetTicketsModel() const {
  if (!adsSettings_ || !adsSettings_->AdsTickets) return nullptr;
  return context_.GetSharedObject<ISharedModelManager>()->GetNode<MoneySharedModel>(
      adsSettings_->AdsTickets.Id());
}

bool TicketsRewardedButton::ForTickets() const {
  const auto tickets = TryGetTicketsModel();
  return tickets && tickets->Value() > 0;
}

void TicketsRewardedButton::UpdateButton(bool loaded) {
  if (hierarchy_->Button) hierarchy_->Button->SetInteractable(loaded);
  if (hierarchy_->BlockerButton) hierarchy_->BlockerButton->Object().SetActive(!loaded);
}

void TicketsRewardedButton::UpdateState() {
  const bool tickets = ForTickets();
  if (hierarchy_->adsIcon) hierarchy_->adsIcon->SetActive(!tickets);
  if (hierarchy_->ticketsIcon) hierarchy_->ticketsIcon->Object().SetActive(tickets);
}

void TicketsRewardedButton::OnTicketsChanged(const MoneyValueChangedArgs& change) {
  // The icons depend only on having any ticket, so just a step to or from zero matters. From 0 to
  // 3 or 1 to 0 the product is 0 and the icons update; from 3 to 2 it is 6 and they stay. The
  // first test drops 0 to 0.
  if (change.newValue != change.oldValue && change.newValue * change.oldValue == 0) UpdateState();
}

void TicketsRewardedButton::HandleClicked() {
  if (isLocked_) return;
  if (ForTickets()) return SpendTicket();
  // The flag is static and shared by all buttons, so an answer left from an earlier click would
  // swallow this one. It is read straight after the event, which means a listener has to set it
  // during the call.
  AdsButtonWithNoTicketsGlobalEvent::breakLogic = false;
  context_.InvokeEventInParents<AdsButtonWithNoTicketsGlobalEvent>();
  if (AdsButtonWithNoTicketsGlobalEvent::breakLogic) return;
  ShowRewardedAd();
}

void TicketsRewardedButton::SpendTicket() {
  // The icons keep what they showed before this click, even when it spends the last ticket.
  ticketsSubscription_.Dispose();
  // Must follow the disposal above and come before the command: the callback still sees the ticket
  // unspent.
  SafeInvoke(preClickCallback);
  SendLabels();
  context_.GetSharedObject<ISharedCommandsManager>()->Add(SpendTicketCommand{});
  context_.GetSharedObject<AdsStatisticsSender>()->SendTickets();
  // The event carries its currency in a static field, so the id has to be in place before Invoke.
  UpdateHeaderResourceGlobalEvent::id = adsSettings_->AdsTickets.Id();
  context_.events.Invoke<UpdateHeaderResourceGlobalEvent>();
  // The pointer must be at rest before the reward callback, which may ask TryGetBoostModifier.
  StopBooster();
  SafeInvoke(rewardedCallback_);
}

void TicketsRewardedButton::ShowRewardedAd() {
  SafeInvoke(preClickCallback);
  SendLabels();
  // One reward is pending at a time: this click's ad replaces an earlier unpaid one.
  rewardSubscription_ = ads_->SubscribeToPendingReward({this, &Self::OnReward});
  // Stops the wheel at the click, not at the payout, so the multiplier cannot drift during the
  // delay or the ad.
  StopBooster();
  // A second click during the delay or the hold starts the wait afresh; otherwise two waits could
  // each ask for an ad.
  StopDelay();
  if (delay_ > 0) {
    delayTimer_ = context_.GetSharedObject<EngineTimerManager>()->SetTimer(delay_)->Subscribe(
        this, &Self::ShowAd);
  } else {
    ShowAd();
  }
  // With a delay this runs as soon as the timer is set, before the ad is asked for.
  SafeInvoke(buttonClickCallback);
}

void TicketsRewardedButton::ShowAd() {
  // A timer that has just fired is finished with, so StopDelay must not find it here. On the
  // direct path the field is already empty.
  delayTimer_ = nullptr;
  if (holdAd && holdAd()) {
    hold_ = engine::StartRoutine(*this, ShowAdOnceReleased());
    return;
  }
  ads_->ShowAd(AdUnit::Rewarded);
  Log::Info("[IronSource] Button clicked Rewarded");
}

engine::Routine TicketsRewardedButton::ShowAdOnceReleased() {
  // Clearing holdAd during the wait also releases the ad.
  co_await engine::WaitUntil({this, [this] { return !holdAd || !holdAd(); }});
  // Cleared before ShowAd, which asks holdAd again and may store a new routine in hold_; clearing
  // afterwards would lose that one.
  hold_ = nullptr;
  ShowAd();
}

void TicketsRewardedButton::OnReward() {
  Log::Info("[IronSource] Rewarded by ads!");
  // Ended before the callback, so this click pays once and a subscription made from within the
  // callback is not dropped.
  rewardSubscription_.Dispose();
  SafeInvoke(rewardedCallback_);
}

void TicketsRewardedButton::HandleBlockerClicked() { Log::Info("Ad is not yet loaded"); }

// Closing pays nothing; the reward comes through OnReward alone. It only brings the button and its
// blocker in line with whether another ad is loaded.
void TicketsRewardedButton::HandleAdClosed() { Update(); }

// The sender is shared, so another button's click may have left its own labels there. Each click
// writes its own before its ticket or ad is handled.
void TicketsRewardedButton::SendLabels() const {
  const auto stats = context_.GetSharedObject<AdsStatisticsSender>();
  stats->rewardType = rewardType_;
  stats->rewardName = rewardName_;
}

void TicketsRewardedButton::StopDelay() {
  if (delayTimer_) delayTimer_->Stop();
  delayTimer_ = nullptr;
  if (hold_) hold_->Stop();
  hold_ = nullptr;
}

}  // namespace zavudu
