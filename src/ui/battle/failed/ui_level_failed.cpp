/*
 * Runs the defeat screen: the controller builds a result view in the failed mode and shows it
 * whenever it is enabled, and the parts below fill in the texts, the sound and the buttons. The
 * parts work on widgets under the same scene object. The restart and back parts ask the continue
 * part, through the view, whether continuing is on offer, and delay or fade in their own buttons
 * if it is. That answer is settled in the continue part's OnInit, so every part has to be
 * initialised before the first Show.
 */
#include "ui/battle/failed/ui_level_failed.h"

#include "assets/audio/audio_manager.h"
#include "content/store/content.h"
#include "core/context/context.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"
#include "gameplay/levels/levels_provider.h"
#include "gameplay/outcome/win_lose_status_tracker.h"
#include "gameplay/scene/level_scene_controller.h"
#include "gameplay/states/game_state_manager.h"
#include "meta/menu/ui_back_buttons.h"
#include "model/schema/campaign_models.h"
#include "model/store/shared_model_manager.h"
#include "services/statistics/senders/zavudu_statistics.h"
#include "shop/ads/tickets_rewarded_button.h"
#include "tables/settings/tuning_tables.h"
#include "ui/battle/failed/ui_level_result_background.h"
#include "ui/framework/actions/actions_bus_controller.h"
#include "ui/framework/actions/back_key.h"
#include "ui/framework/screen_views.h"
#include "ui/framework/ui_names.h"
#include "ui/framework/ui_texts.h"

namespace zavudu {
namespace {

/// The defeat sound of every result screen.
constexpr int32_t kDefeatSound = 8;
// Serves as both the ad placement and the reward name of the continue button.
constexpr const char* kContinuePlacement = "continue_level";

}  // namespace

void UILevelFailedHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("restartButton", restartButton);
  fields.Add("restartButtonGroup", restartButtonGroup);
  fields.Add("continueButton", continueButton);
  fields.Add("reasonLabel", reasonLabel);
  fields.Add("background", background);
}

void UILevelCompleteBackHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("backButton", backButton);
  fields.Add("backButtonLabel", backButtonLabel);
  fields.Add("backButtonGroup", backButtonGroup);
}

UILevelFailedController::UILevelFailedController(UILevelFailedHierarchy& view)
    : UIElementControllerOf(view, ZavuduUiUiElement::LevelFailed) {
  // The call is virtual but made in a constructor; it reaches the override below because this
  // class is final. It needs the hierarchy, which the base constructor has been given by then.
  appearanceTween_ = GetAppearanceTween();
}

UILevelFailedController::~UILevelFailedController() = default;

float UILevelFailedController::PressHoldSeconds() const { return kEndOfFightPressHold; }

std::unique_ptr<TweenPreset> UILevelFailedController::GetAppearanceTween() {
  return std::make_unique<FaderTween>(hierarchy_->Object(), 0.3f);
}

void UILevelFailedController::OnInit() {
  // The disposable list takes over the view, and view_ only refers to it.
  view_ = AddDisposable(
      UILevelCompleteView::Create(*sceneObject_, *context, LevelCompleteViewMode::LevelFailedMode));
  // Levels without continuing (test levels) would otherwise show a button that does nothing.
  if (!view_->TryGetComponent<UILevelFailedContinueViewComponent>() && hierarchy_->continueButton)
    hierarchy_->continueButton->SetActive(false);
}

// Can run more than once for one view, so the parts' Show steps must bear repeating.
void UILevelFailedController::OnEnable() {
  if (view_) view_->Show();
}

// Hides the screen first, so that changes made during the teardown are not seen.
void UILevelFailedController::Dispose() {
  if (sceneObject_) sceneObject_->SetActive(false);
  UIElementControllerOf::Dispose();
  if (appearanceTween_) appearanceTween_->Stop();
}

void UILevelFailedMainViewComponent::OnInit() {
  hierarchy_ = parent_->GetComponent<UILevelFailedHierarchy>();
  if (hierarchy_ && hierarchy_->background)
    UILevelResultBackgroundUtils::AssignBackground(*context_, *hierarchy_->background, false);
}

void UILevelFailedMainViewComponent::Show() {
  if (const auto header = parent_->GetComponent<UILevelResultHeaderHierarchy>();
      header && header->ResultLabel)
    header->ResultLabel->SetText(UiText("UI_LeveFailed"));
  if (hierarchy_ && hierarchy_->reasonLabel) {
    // Without a tracker the reason falls back to the player having been killed.
    const auto tracker = context_->TryGetSharedObject<WinLoseStatusTracker>();
    hierarchy_->reasonLabel->SetText(UiText(
        tracker && tracker->BossExit ? "UI_LevelFailed_BossExit" : "UI_LevelFaild_PlayerKilled"));
  }
  if (const auto audio = context_->TryGetSharedObject<AudioManager>())
    audio->PlaySound(SoundArgs(kDefeatSound));
}

// Defined here because the button's type is only forward declared in the header, and destroying
// the unique_ptr needs the full type.
UILevelFailedContinueViewComponent::~UILevelFailedContinueViewComponent() = default;

// Reads the button's own active flag, so it is false both when progress was too low and when the
// controller switched the button off.
bool UILevelFailedContinueViewComponent::IsContinueEnabled() const {
  return hierarchy_ && hierarchy_->continueButton &&
         hierarchy_->continueButton->Object().ActiveSelf();
}

void UILevelFailedContinueViewComponent::OnInit() {
  hierarchy_ = parent_->GetComponent<UILevelFailedHierarchy>();
  if (!hierarchy_ || !hierarchy_->continueButton) return;
  TicketsRewardedButtonHierarchy& view = *hierarchy_->continueButton;
  const auto content = context_->FindContent();
  const auto settings = content ? content->GetSettings<ZavuduSharedSettingsEntry>() : nullptr;
  const int32_t minimum = settings ? settings->MinLevelForAdButtonOnDefeat : 0;
  const auto campaign =
      context_->GetSharedObject<ISharedModelManager>()->GetNode<ZavuduCampaignSharedModel>();
  // Counts completed levels, hence the minus one: a minimum of 5 hides the button at 3 completed
  // levels and shows it from 4. Without settings the minimum is 0 and the button is not held back.
  // When hidden here, no rewarded button is created at all.
  if (campaign->TotalLevelsComplete() < minimum - 1) {
    view.SetActive(false);
    return;
  }
  view.SetActive(true);
  if (view.Label) view.Label->SetText(UiText("UI_ContinueLevelButton"));
  button_ = std::make_unique<TicketsRewardedButton>(
      view, *context_, Action(this, &UILevelFailedContinueViewComponent::ContinueLevel),
      kContinuePlacement);
  button_->SetRewardName(kContinuePlacement);
  // Registers the button for disposal with this part; button_ remains its owner.
  AddDisposable(*button_);
}

// Runs when the rewarded button grants its reward. The statistics event needs both services and is
// skipped without them, but the level continues either way.
void UILevelFailedContinueViewComponent::ContinueLevel() {
  const auto levels = context_->TryGetSharedObject<LevelsProvider>();
  if (const auto statistics = context_->TryGetSharedObject<ZavuduStatistics>();
      statistics && levels)
    statistics->SendResurrect({.stage = levels->GetStatisticsTitle(levels->GetActualLevel())});
  if (const auto tracker = context_->TryGetSharedObject<WinLoseStatusTracker>())
    tracker->Continue(true);
}

void UILevelFailedRestartViewComponent::OnInit() {
  hierarchy_ = parent_->GetComponent<UILevelFailedHierarchy>();
}

void UILevelFailedRestartViewComponent::Show() {
  if (!hierarchy_ || !hierarchy_->restartButton) return;
  engine::CanvasGroup* group = hierarchy_->restartButtonGroup.Get();
  // A level that pays out even on defeat offers no restart, so the button is hidden before any
  // handler is registered.
  if (levelSceneController_ && levelSceneController_->levelArgs.rewardOnFail) {
    hierarchy_->restartButton->Object().SetActive(false);
    if (group) group->SetAlpha(0);
    return;
  }
  // Show may be repeated, and a second registration would make one press count twice.
  if (!registered_) {
    AddDisposable(actionsBus_->Register(UiElement::CommonButton, *hierarchy_->restartButton,
                                        {this, &UILevelFailedRestartViewComponent::HandleRestart}));
    registered_ = true;
  }
  const auto* continueComponent = master_->TryGetComponent<UILevelFailedContinueViewComponent>();
  // With nothing to compete with, or no group to fade, restart is available at once and does not
  // pulse.
  if (!continueComponent || !continueComponent->IsContinueEnabled() || !group) {
    if (group) group->SetAlpha(1);
    return;
  }
  // Stops the sequence of an earlier Show, so that two do not drive the same button. The exchange
  // empties the reference before the kill.
  engine::tween::Kill(std::exchange(restartButtonTween_, nullptr));
  engine::SceneObject& button = hierarchy_->restartButton->Object();
  // Gives the continue offer a head start: restart begins to fade in after 2 seconds, is fully
  // visible at 2.4, and starts pulsing at 4.9. The loop count is finite but acts as endless, since
  // that many one-second loops last about 68 years; the pulse therefore runs until it is killed.
  restartButtonTween_ = &engine::tween::NewSequence(*this)
                             .AppendInterval(2)
                             .Append(engine::tween::Fade(*group, 1, 0.4f).From(0.0f))
                             .AppendInterval(2.5f)
                             .Append(engine::tween::Scale(button, 1.05f, 1)
                                         .SetEase(engine::Ease::InOutQuad)
                                         .SetLoops(2147483646, engine::LoopType::Yoyo));
}

// Only moves the level's progress to Complete; nothing here reloads the level itself.
void UILevelFailedRestartViewComponent::HandleRestart() {
  context_->GetSharedObject<GameStateManager>()->SetProgress(LevelProgress::Complete);
}

void UILevelFailedRestartViewComponent::OnDispose() {
  engine::tween::Kill(std::exchange(restartButtonTween_, nullptr));
  // Disposal drops the registration held in the list, so the flag is cleared to match.
  registered_ = false;
}

void UILevelFailedBackViewComponent::OnInit() {
  hierarchy_ =
      parent_->GetComponentInChildren<UILevelCompleteBackHierarchy>(engine::Inactive::Include);
  if (!hierarchy_ || !hierarchy_->backButton) return;
  AddDisposable(actionsBus_->Register(UiElement::CommonButton, *hierarchy_->backButton,
                                      {this, &UILevelFailedBackViewComponent::BackButtonHandler}));
  // The back key presses it while it shows.
  BackKey::Register(hierarchy_->backButton);
}

void UILevelFailedBackViewComponent::BackButtonHandler() {
  UIBackButtonAb2Controller::OnBackButton(*context_);
}

void UILevelFailedBackViewComponent::Show() {
  if (!hierarchy_) return;
  const auto* continueComponent = master_->TryGetComponent<UILevelFailedContinueViewComponent>();
  if (engine::CanvasGroup* group = hierarchy_->backButtonGroup.Get()) {
    // Fades in at once, without the wait that the restart button has, when continuing is offered.
    if (continueComponent && continueComponent->IsContinueEnabled())
      engine::tween::Fade(*group, 1, 0.4f).From(0.0f);
    else
      group->SetAlpha(1);
  }
  if (hierarchy_->backButtonLabel) hierarchy_->backButtonLabel->SetText(UiText("UI_ContractsBack"));
  // Only contracts have somewhere to go back to, so for other level types, or without a level
  // scene, the button stays hidden.
  const bool contract =
      levelSceneController_ && levelSceneController_->levelArgs.type == GameStateEnum::Contract;
  if (hierarchy_->backButton) hierarchy_->backButton->Object().SetActive(contract);
}

// Undoes what Show switched on, so the button does not stay active once its part is gone.
void UILevelFailedBackViewComponent::OnDispose() {
  if (hierarchy_ && hierarchy_->backButton) hierarchy_->backButton->Object().SetActive(false);
}

}  // namespace zavudu
