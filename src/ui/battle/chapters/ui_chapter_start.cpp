/*
 * Runs the plain chapter start screen: it fills in the header and the wave bar, offers either the
 * play button or the ad button, and leaves once an entry is granted. OnInit builds the parts that
 * OnEnable then fills and shows, so it has to come first. The button handlers do not call
 * closeAction themselves: they hide the animator, whose hideCallback is Exit, and Exit runs it.
 * The energy controller decides which button shows, and a money change makes that choice again.
 */
#include "ui/battle/chapters/ui_chapter_start.h"

#include <algorithm>

#include "core/context/context.h"
#include "core/events/safe_invoke.h"
#include "core/time/engine_screen_size_tracker.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "foundation/text/format.h"
#include "gameplay/heroes/marlo_level_services.h"
#include "gameplay/levels/levels_provider.h"
#include "gameplay/scene/level_scene_controller.h"
#include "meta/energy/player_energy_controller.h"
#include "model/levels/levels_shared_helper.h"
#include "model/money/money_shared_helper.h"
#include "shop/ads/tickets_rewarded_button.h"
#include "tables/levels/chapter_tables.h"
#include "ui/battle/chapters/lost_waves_animation.h"
#include "ui/battle/chapters/ui_chapter_progress.h"
#include "ui/battle/chapters/ui_chapters_map.h"
#include "ui/battle/chapters/ui_marlo_header_info_common_animator.h"
#include "ui/framework/ui_names.h"
#include "ui/framework/ui_texts.h"

namespace zavudu {
namespace {

void ShowButton(const Ref<UILabeledButton>& button, bool shown) {
  if (button) button->SetActive(shown);
}

void SetLabel(const Ref<UILabeledButton>& button, const std::string& text) {
  if (button && button->Label) button->Label->SetText(text);
}

}  // namespace

void UIChapterStartHiearchy::Fields(engine::FieldList& fields) {
  fields.Add("stageNumber", stageNumber);
  fields.Add("stageTitle", stageTitle);
  fields.Add("wavesLabel", wavesLabel);
  fields.Add("lostWavesColor", lostWavesColor);
  fields.Add("progress", progress);
  fields.Add("playButton", playButton);
  fields.Add("adsButton", adsButton);
  fields.Add("headerRect", headerRect);
  fields.Add("infoRect", infoRect);
  fields.Add("buttonsGroup", buttonsGroup);
}

UIChapterStartController::UIChapterStartController() = default;
UIChapterStartController::~UIChapterStartController() = default;

std::string UIChapterStartController::ElementId() const {
  return MarloZavuduUiUiElement::ChapterStart;
}

bool UIChapterStartController::TryInitializeHierarchy(engine::SceneObject& parent) {
  // True just when the parent holds the map's hierarchy and lacks this screen's own, inactive
  // objects included. With both of them, or neither, the decision is left to the base class.
  const bool holdsTheMap =
      !parent.GetComponentInChildren<UIChapterStartHiearchy>(engine::Inactive::Include) &&
      parent.GetComponentInChildren<UIChaptersMapHierarchy>(engine::Inactive::Include);
  return !holdsTheMap && UIElementControllerOf::TryInitializeHierarchy(parent);
}

void UIChapterStartController::OnInit() {
  energyController_ = GetSharedObject<PlayerEnergyController>(false);
  if (hierarchy_->playButton && hierarchy_->playButton->Button)
    AddButton(hierarchy_->playButton->Button, {this, &UIChapterStartController::HandlePlay},
              MarloZavuduUiUiElement::ChapterStartButton);
  AddDisposable(context->events.Subscribe<MoneyChangedGlobalEvent>(
      this, &UIChapterStartController::UpdateButtons));
  if (hierarchy_->progress) {
    auto progress = std::make_unique<UIChapterProgressController>(*hierarchy_->progress, *context);
    // The reference is taken before the move, because `progress` is null once its ownership has
    // been passed to AddDisposable.
    progressController_ = *progress;
    AddDisposable(std::move(progress));
  }
  if (hierarchy_->adsButton)
    adsButton_ = AddDisposable(std::make_unique<TicketsRewardedButton>(
        *hierarchy_->adsButton, *context, Action(this, &UIChapterStartController::HandleRewarded),
        "chapter_start", MarloZavuduUiUiElement::ChapterStartButton));
  auto animator = std::make_unique<UIMarloHeaderInfoCommonAnimator>(
      MarloHeaderInfoAnimationArgs{.header = hierarchy_->headerRect,
                                   .info = hierarchy_->infoRect,
                                   .buttonsCanvas = hierarchy_->buttonsGroup,
                                   .duration = 0.35f,
                                   .buttonsShowDelay = 0.35f,
                                   .hideCallback = Action(this, &UIChapterStartController::Exit),
                                   .hideCallbackDelay = 0.2f,
                                   .screen = TryGetSharedObject<EngineScreenSizeTracker>()});
  animator_ = *animator;
  AddDisposable(std::move(animator));
  if (hierarchy_->wavesLabel) hierarchy_->wavesLabel->SetText(UiText("UI_Waves"));
}

void UIChapterStartController::OnEnable() {
  UpdateButtons();
  ShowHeader();
  if (progressController_) {
    // The bar takes its chapter from the loaded level scene, while the header asks LevelsProvider.
    // Both fall back to chapter 1 when their source is absent.
    const auto scene = TryGetSharedObject<LevelSceneController>();
    progressController_->InitCustomChapter(scene ? scene->levelArgs.chapterNumber : 1);
  }
  animator_->Reset(false);
  animator_->Show();
  // Comes after InitCustomChapter, so that the flash plays on a bar already set to its chapter.
  PlayLoseProgress();
}

// Without this the tween could go on recolouring the bar of a screen that is no longer shown.
void UIChapterStartController::OnDisable() { KillLoseProgress(); }

// Shows one of the two buttons and hides the other: when CanPlay() is false, the play button goes
// and the ad button comes. Without an energy controller the play button is shown, with no price
// worked into its text.
void UIChapterStartController::UpdateButtons() {
  std::string text = UiText("UI_LevelStart_PlayButton_Priced");
  // The ad button takes the text as it is here; further down GetPrice may replace it for the play
  // button.
  SetLabel(hierarchy_->adsButton, text);
  const bool canPlay = !energyController_ || energyController_->CanPlay();
  if (energyController_) text = energyController_->GetPrice(text);
  ShowButton(hierarchy_->playButton, canPlay);
  ShowButton(hierarchy_->adsButton, !canPlay);
  SetLabel(hierarchy_->playButton, text);
}

void UIChapterStartController::ShowHeader() {
  const auto levels = TryGetSharedObject<LevelsProvider>();
  const int32_t chapter = levels ? levels->GetActualLevel().chapterNumber : 1;
  if (hierarchy_->stageNumber)
    hierarchy_->stageNumber->SetText(Format("{0} {1}", UiText("UI_LevelStage"), chapter));
  // The header shows the chapter's own number, but the title comes from the row that
  // GetLoopedChapter returns for it. Without a row the title is emptied, so none is left over from
  // an earlier showing.
  const RowRef<ChaptersEntry> row = LevelsSharedHelper::GetLoopedChapter(*context, chapter);
  if (hierarchy_->stageTitle) hierarchy_->stageTitle->SetText(row ? row->Title() : "");
}

void UIChapterStartController::PlayLoseProgress() {
  if (!hierarchy_->progress) return;
  // Stops a run that is still going, so that two tweens never work on the same bar.
  KillLoseProgress();
  loseProgressTween_ =
      PlayLostWaves(*this, *context, *hierarchy_->progress, hierarchy_->lostWavesColor);
}

void UIChapterStartController::KillLoseProgress() {
  if (loseProgressTween_) loseProgressTween_->Kill();
  // With the reference dropped, a second call does nothing, so callers need not know whether a
  // tween is running.
  loseProgressTween_ = nullptr;
}

void UIChapterStartController::HandlePlay() {
  // When TryPlay() refuses, nothing is hidden and the screen stays open. Without an energy
  // controller the play goes through at once.
  if (!energyController_ || energyController_->TryPlay()) animator_->Hide();
}

// TryPlay() is not called here, since the ad or the ticket stands in for the energy.
void UIChapterStartController::HandleRewarded() { animator_->Hide(); }

void UIChapterStartController::Exit() { SafeInvoke(closeAction); }

}  // namespace zavudu
