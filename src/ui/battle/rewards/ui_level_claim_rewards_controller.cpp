/*
 * Runs the claim step of a level's result: it picks between a plain claim and a rewarded-ad offer,
 * shows the matching buttons and lets one claim through per result. The wiring Init comes first,
 * since the Init with rewards reads the context and buttons it stored. The plain button, the
 * decline and the watched ad all end in ClaimRewards, where claimed_ turns away a second claim. A
 * watched ad first hands over the command for the extra reward and sets paidMultiplier_, so
 * subscribers to the claim event can already read it.
 */
#include "ui/battle/rewards/ui_level_claim_rewards_controller.h"

#include "content/store/content.h"
#include "core/context/context.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/ui_tweens.h"
#include "gameplay/heroes/marlo_ads_controller.h"
#include "gameplay/scene/level_scene_controller.h"
#include "gameplay/settings/main_game_settings.h"
#include "model/commands/shared_commands_manager.h"
#include "model/levels/reward_commands.h"
#include "model/schema/campaign_models.h"
#include "model/store/shared_model_manager.h"
#include "services/statistics/senders/zavudu_statistics.h"
#include "shop/header/ui_header_resources_controller.h"
#include "tables/ids/ui_ids.h"
#include "tables/settings/tuning_tables.h"
#include "ui/battle/money/money_events.h"
#include "ui/battle/money/resource_widget.h"
#include "ui/battle/rewards/ui_level_reward_multiplier_ads_button.h"
#include "ui/framework/actions/actions_bus_controller.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/ui_texts.h"
#include "ui/framework/views.h"

namespace zavudu {
namespace {

constexpr float kFade = 0.3f;
/// The ad tickets, which pay for the offer in place of an ad.
constexpr int32_t kTicketsMoney = 5;

bool IsOffer(const Modifier& modifier) { return modifier.type != ShowAfterLevel::None; }

void SetButtonState(const Ref<UILabeledButton>& view, bool shown, float alpha, bool interactable) {
  if (!view) return;
  view->SetActive(shown);
  if (view->canvasGroup) view->canvasGroup->SetAlpha(alpha);
  if (view->Button) view->Button->SetInteractable(interactable);
}

/// Beside "no thanks" the header shows the player's tickets, without the button that buys more.
void ShowTickets(const Context& context) {
  const auto ui = context.TryGetSharedObject<UIManager>();
  const auto header = ui ? ui->TryGetElement<UIHeaderResourcesController>() : nullptr;
  const auto widget = header ? header->TryGetWidget(kTicketsMoney) : nullptr;
  if (!widget) return;
  widget->SetButtonActive(false);
  widget->SetActive(true);
}

}  // namespace

UILevelClaimRewardsBaseController::UILevelClaimRewardsBaseController() = default;
UILevelClaimRewardsBaseController::~UILevelClaimRewardsBaseController() = default;

void UILevelClaimRewardsBaseController::Init(const LevelClaimButtons& buttons, Context& context) {
  context_ = &context;
  buttons_ = buttons;
  // The event carries no arguments, so the static flag has to be set before it is raised for
  // listeners to see the new value.
  AutoUpdateResourcesGlobalEvent::autoUpdate = false;
  context.events.Invoke<AutoUpdateResourcesGlobalEvent>();
  if (buttons.multiplierAdsButton) {
    auto button = std::make_unique<UILevelRewardMultiplierAdsButton>(
        *buttons.multiplierAdsButton, context,
        Action(this, &UILevelClaimRewardsBaseController::AdWatchedHandler));
    adsButton_ = *button;
    AddDisposable(adsButton_->Clicked.Subscribe(
        this, &UILevelClaimRewardsBaseController::AdButtonClickedCallback));
    AddDisposable(std::move(button));
  }
  const auto bus = context.GetSharedObject<ActionsBusController>();
  if (buttons.claimButton && buttons.claimButton->Button) {
    AddDisposable(bus->Register(UiElement::CommonButton, *buttons.claimButton->Button,
                                {this, &UILevelClaimRewardsBaseController::ClaimRewards}));
    if (buttons.claimButton->Label) buttons.claimButton->Label->SetText(UiText("UI_Level_Next"));
  }
  if (buttons.claimAdditionalButton && buttons.claimAdditionalButton->Button) {
    AddDisposable(bus->Register(UiElement::CommonButton, *buttons.claimAdditionalButton->Button,
                                {this, &UILevelClaimRewardsBaseController::ClaimRewardsNoAds}));
    if (buttons.claimAdditionalButton->Label)
      buttons.claimAdditionalButton->Label->SetText(UiText("UI_NoThanks"));
    ShowTickets(context);
  }
  // The decline's fade calls back into this object when it completes, so a fade still running must
  // not outlive it.
  AddDisposable(Action(this, [this] {
    engine::tween::Kill(additionButtonTween_);
    engine::tween::Kill(commonButtonTween_);
  }));
}

void UILevelClaimRewardsBaseController::Init(const MoneyBatch& rewards) {
  Prepare(rewards);
  ShowButtons();
}

void UILevelClaimRewardsBaseController::Prepare(const MoneyBatch& rewards) {
  ResetState();
  claimed_ = false;
  paidMultiplier_ = 1;
  // A decline is this result's own: the ad of a later one still flies its reward in.
  adDeclined_ = false;
  rewards_ = rewards;
  const auto scene = context_->TryGetSharedObject<LevelSceneController>();
  levelArgs_ = scene ? scene->levelArgs : LevelArgs{};
  if (adsButton_) adsButton_->Fade(false, 0);
}

void UILevelClaimRewardsBaseController::ShowButtons() {
  modifier_ = ShouldShowModifier();
  // An offer needs the ad button; without one the plain claim serves.
  IsOffer(modifier_) && adsButton_ ? ShowModifierButton() : ShowCommonButton();
}

// The first match wins, so a row flagged for AdsMultiplier that also has a booster gets the plain
// multiplier and no wheel. Without a chapter row or the main settings the result stays at None
// with a value of 1, which leads to the plain claim.
Modifier UILevelClaimRewardsBaseController::ShouldShowModifier() {
  Modifier modifier;
  const std::shared_ptr<Content> content = context_->FindContent();
  const auto settings = content ? content->TryGetSettings<ZavuduGameMainSettingsEntry>() : nullptr;
  const RowRef<ChapterLevelsEntry>& row = levelArgs_.chapterLevel;
  if (!row || !settings) return modifier;
  if (row->ShouldShowAfter(ShowAfterLevel::AdsIncreasedMultiplier))
    return {settings->levelRewardAdsIncreasedMultiplier, ShowAfterLevel::AdsIncreasedMultiplier};
  if (row->ShouldShowAfter(ShowAfterLevel::AdsMultiplier))
    return {settings->levelRewardAdsMultiplier, ShowAfterLevel::AdsMultiplier};
  if (row->ShouldShowAfter(ShowAfterLevel::FixedAdsAdditionalModifier))
    return {row->FixedRewardModifier.Id(), ShowAfterLevel::FixedAdsAdditionalModifier};
  // The 2 is not the wheel's result: AdWatchedHandler asks the ad button for that and passes it on
  // separately as adBoosterModifier.
  if (row->AdBooster.Id() >= 1) return {2, ShowAfterLevel::AdsBooster};
  return modifier;
}

void UILevelClaimRewardsBaseController::ShowCommonButton() {
  const Ref<UILabeledButton>& claim = buttons_.claimButton;
  if (!claim) return;
  engine::tween::Kill(commonButtonTween_);
  // The button is interactable while still transparent: the fade waits 0.3 s and runs 0.3 s, so it
  // is fully visible 0.6 s after this call.
  SetButtonState(claim, true, 0, true);
  if (claim->canvasGroup)
    commonButtonTween_ = engine::tween::Fade(*claim->canvasGroup, 1, kFade).SetDelay(kFade);
  else
    SetButtonState(claim, true, 1, true);
}

void UILevelClaimRewardsBaseController::ShowModifierButton() {
  // A claim or an earlier press leaves the ad button locked, so a new offer has to unlock it.
  adsButton_->SetLocked(false);
  adsButton_->SetModifier(modifier_, rewards_);
  adsButton_->Fade(true, kFade);
  if (const RowRef<ChapterLevelsEntry>& row = levelArgs_.chapterLevel) {
    // The booster is given just the last value of the rewards; with no currency behind that value
    // it gets an empty batch.
    MoneyBatch last;
    if (rewards_.LastValue.Entry()) last.Add(rewards_.LastValue);
    adsButton_->SetupBooster(row->AdBooster.Entry(), last);
  }
  SetButtonState(buttons_.claimButton, false, 0, false);
  FadeAdditionalButtonIn();
}

// The decline becomes pressable only when its fade is done: with a delay of 2 s that is 2.3 s
// after this call. Without shared settings the delay is 0, and without a canvas group the button
// shows and works at once, whatever the delay.
void UILevelClaimRewardsBaseController::FadeAdditionalButtonIn() {
  const Ref<UILabeledButton>& noThanks = buttons_.claimAdditionalButton;
  if (!noThanks) return;
  SetButtonState(noThanks, true, 0, false);
  const std::shared_ptr<Content> content = context_->FindContent();
  const auto shared = content ? content->GetSettings<ZavuduSharedSettingsEntry>() : nullptr;
  const float delay = shared ? shared->NoThanksButtonDelay : 0;
  if (!noThanks->canvasGroup) return SetButtonState(noThanks, true, 1, true);
  additionButtonTween_ =
      engine::tween::Fade(*noThanks->canvasGroup, 1, kFade)
          .SetDelay(delay)
          .OnComplete({this, [this] {
                         // A claim made during the fade must not be followed by the button
                         // becoming pressable again.
                         if (buttons_.claimAdditionalButton && !claimed_)
                           SetButtonState(buttons_.claimAdditionalButton, true, 1, true);
                       }});
}

void UILevelClaimRewardsBaseController::AdButtonClickedCallback() {
  if (adsButton_) adsButton_->SetLocked(true);
}

void UILevelClaimRewardsBaseController::AdWatchedHandler() {
  // An ad that pays after the player has already claimed adds no command.
  if (claimed_) return;
  Modifier modifier = modifier_;
  modifier.adBoosterModifier = adsButton_ ? adsButton_->TryGetBoostModifier() : 1;
  AddLevelMultipliedRewardsCommand command;
  command.rewards = rewards_;
  command.modifier = modifier.value;
  command.modifierType = modifier.type;
  command.adBoosterModifier = modifier.adBoosterModifier;
  // The screen counts the reward up to what the command pays.
  paidMultiplier_ = command.Multiple();
  // The multiple is read above because the command is moved from here.
  context_->GetSharedObject<ISharedCommandsManager>()->Add(std::move(command));
  NoteAdWatched(modifier.adBoosterModifier);
  ClaimRewards();
}

void UILevelClaimRewardsBaseController::NoteAdWatched(int32_t adBoosterModifier) {
  const RowRef<ChapterLevelsEntry>& row = levelArgs_.chapterLevel;
  const auto statistics = context_->TryGetSharedObject<ZavuduStatistics>();
  // The wheel's report depends on the row's booster: for row 12 and a wheel at 3 it sends a
  // wonStage of "12" and a bonus of "3".
  if (row && row->AdBooster.Id() >= 1 && statistics)
    statistics->SendWheel(
        {.wonStage = std::to_string(row->Id), .bonus = std::to_string(adBoosterModifier)});
  const auto ads = context_->TryGetSharedObject<IZavuduAdsController>();
  const auto model = context_->TryGetSharedObject<ISharedModelManager>();
  if (ads && model)
    ads->SetLastLevelWithRewardedAds(
        model->GetNode<ZavuduCampaignSharedModel>()->TotalLevelsComplete());
}

void UILevelClaimRewardsBaseController::ClaimRewards() {
  if (claimed_) return;
  // Set before the event is raised, so a subscriber that calls back into ClaimRewards returns at
  // once.
  claimed_ = true;
  if (adsButton_) {
    adsButton_->SetLocked(true);
    // On a row with a booster the ad button is not faded out: it stays in view, locked.
    if (levelArgs_.chapterLevel && levelArgs_.chapterLevel->AdBooster.Id() < 1)
      adsButton_->Fade(false, kFade);
  }
  if (const Ref<UILabeledButton>& claim = buttons_.claimButton) {
    // The fade-in has to be killed first: still in its delay, it would bring the button back after
    // the fade-out.
    engine::tween::Kill(commonButtonTween_);
    if (claim->Button) claim->Button->SetInteractable(false);
    if (claim->canvasGroup) commonButtonTween_ = engine::tween::Fade(*claim->canvasGroup, 0, kFade);
  }
  if (const Ref<UILabeledButton>& noThanks = buttons_.claimAdditionalButton) {
    engine::tween::Kill(additionButtonTween_);
    if (noThanks->Button) noThanks->Button->SetInteractable(false);
    if (noThanks->canvasGroup)
      additionButtonTween_ = engine::tween::Fade(*noThanks->canvasGroup, 0, kFade);
  }
  OnClaimRewardsRequested.SafeInvoke();
  if (!adDeclined_) SendAdRewardFlight();
}

void UILevelClaimRewardsBaseController::ClaimRewardsNoAds() {
  if (claimed_) return;
  // Must be set before ClaimRewards, which reads it to hold back the flight of the ad's reward;
  // the check above keeps a late press from changing it.
  adDeclined_ = true;
  ClaimRewards();
}

void UILevelClaimRewardsBaseController::SendAdRewardFlight() {
  // SetModifier fills Reward just for the fixed kinds, so claiming a multiplier or wheel offer
  // sends nothing from here.
  if (!adsButton_ || !adsButton_->Reward.Entry()) return;
  FlyingIconsGlobalEvent::moneyType = adsButton_->Reward.Type();
  FlyingIconsGlobalEvent::args = {.count = adsButton_->Reward.Value,
                                  .startPosition = adsButton_->IconPosition()};
  context_->events.Invoke<FlyingIconsGlobalEvent>();
}

void UILevelClaimRewardsBaseController::ResetState() {
  if (adsButton_) adsButton_->Fade(false, 0);
  // The tweens are killed before the states are set, or a fade left from the previous result could
  // raise the alpha of a hidden button.
  engine::tween::Kill(commonButtonTween_);
  engine::tween::Kill(additionButtonTween_);
  SetButtonState(buttons_.claimButton, false, 0, true);
  SetButtonState(buttons_.claimAdditionalButton, false, 0, false);
}

}  // namespace zavudu
