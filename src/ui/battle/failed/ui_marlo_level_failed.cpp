/*
 * Runs the defeat screen off two flags that UpdateHeroes derives from the chapter's first hero:
 * dead, and dead with a restore already spent. OnInit wires the buttons, the panels and the money
 * event; OnEnable then loads the hero before it sets the buttons, the reason and the sound,
 * because those read the flags. The player's choice ends in one of two ways: ContinueAfterFail
 * adds a shared command and lets the tracker go on, while HandleLoseProgress notes how far the
 * stage got and has the heroes provider drop the progress. View parts may be absent and are tested
 * before use.
 */
#include "ui/battle/failed/ui_marlo_level_failed.h"

#include "assets/audio/audio_manager.h"
#include "assets/tables/audio_tables.h"
#include "content/store/content.h"
#include "core/context/context.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/input/hit_test.h"
#include "foundation/text/format.h"
#include "gameplay/heroes/marlo_level_services.h"
#include "gameplay/levels/levels_provider.h"
#include "gameplay/outcome/win_lose_status_tracker.h"
#include "gameplay/scene/level_scene_controller.h"
#include "model/commands/shared_commands_manager.h"
#include "model/levels/level_commands.h"
#include "model/levels/levels_shared_helper.h"
#include "model/money/money_shared_helper.h"
#include "services/statistics/senders/zavudu_statistics.h"
#include "shop/ads/tickets_rewarded_button.h"
#include "shop/header/ui_header_resources_controller.h"
#include "tables/battle/mob_tables.h"
#include "tables/levels/chapter_tables.h"
#include "ui/battle/chapters/ui_chapter_progress.h"
#include "ui/battle/heroes/ui_hero_panel.h"
#include "ui/framework/actions/back_key.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/ui_names.h"
#include "ui/framework/ui_texts.h"

namespace zavudu {
namespace {

void ShowButton(const Ref<UILabeledButton>& button, bool shown) {
  if (button) button->SetActive(shown);
}

void SetLabel(const Ref<UILabeledButton>& button, std::string_view key) {
  if (button && button->Label) button->Label->SetText(UiText(key));
}

}  // namespace

void UIMarloLevelFailedHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("progressHierarchy", progressHierarchy);
  fields.Add("stageTitle", stageTitle);
  fields.Add("waveTitle", waveTitle);
  fields.Add("resultTitle", resultTitle);
  fields.Add("selectionTitle", selectionTitle);
  fields.Add("heroes", heroes);
  fields.Add("mainButton", mainButton);
  fields.Add("fadedButton", fadedButton);
  fields.Add("restoreButton", restoreButton);
  fields.Add("noRestoreNote", noRestoreNote);
  fields.Add("restartNote", restartNote);
  fields.Add("headerImage", headerImage);
  fields.Add("headerColorNeutral", headerColorNeutral);
  fields.Add("headerColorFatal", headerColorFatal);
}

UIMarloLevelFailedController::UIMarloLevelFailedController() = default;
UIMarloLevelFailedController::~UIMarloLevelFailedController() = default;

std::string UIMarloLevelFailedController::ElementId() const {
  return ZavuduUiUiElement::LevelFailed;
}

bool UIMarloLevelFailedController::TryInitializeHierarchy(engine::SceneObject& parent) {
  if (context) {
    const Ref<LevelsProvider> provider = TryGetSharedObject<LevelsProvider>();
    // With no provider there is no level to ask about, and the screen declines as it does for a
    // level outside the hero line.
    if (!provider || !IsHeroLineLevel(provider->GetActualLevel())) return false;
  }
  return UIElementControllerOf::TryInitializeHierarchy(parent);
}

void UIMarloLevelFailedController::OnInit() {
  if (!hierarchy_->heroes.empty() && hierarchy_->heroes.front())
    heroPanel_ = AddDisposable(
        std::make_unique<UIHeroPanelController>(*context, *hierarchy_->heroes.front()));
  // UpdateHeroes and the button handlers use this provider without a null test, so it has to be
  // set before the buttons and the money event can call them.
  heroesProvider_ = GetSharedObject<HeroesDataProvider>();
  if (hierarchy_->selectionTitle)
    hierarchy_->selectionTitle->SetText(UiText("ui_level_failed_hero_lost"));
  SetLabel(hierarchy_->fadedButton, "UI_HeroesSelection_LoseProgress");
  if (hierarchy_->mainButton && hierarchy_->mainButton->Button)
    AddButton(hierarchy_->mainButton->Button, {this, &UIMarloLevelFailedController::HandleMain});
  if (hierarchy_->fadedButton && hierarchy_->fadedButton->Button)
    AddButton(hierarchy_->fadedButton->Button,
              {this, &UIMarloLevelFailedController::HandleLoseProgress});
  if (hierarchy_->restoreButton) {
    auto restore = std::make_unique<TicketsRewardedButton>(
        *hierarchy_->restoreButton, *context,
        Action(this, &UIMarloLevelFailedController::HandleRestore), "hero_restore");
    // The reference is taken before the move below: afterwards `restore` is null and could no
    // longer be dereferenced. The disposables own the button; this member only points at it. The
    // progress controller follows the same order.
    restoreButton_ = *restore;
    AddDisposable(std::move(restore));
  }
  if (hierarchy_->progressHierarchy) {
    auto progress =
        std::make_unique<UIChapterProgressController>(*hierarchy_->progressHierarchy, *context);
    progressController_ = *progress;
    AddDisposable(std::move(progress));
  }
  AddDisposable(context->events.Subscribe<MoneyChangedGlobalEvent>(
      this, &UIMarloLevelFailedController::UpdateHeroes));
}

void UIMarloLevelFailedController::OnEnable() {
  ShowHeader();
  UpdateHeroes();
  UpdateButtons();
  ShowReason();
  const auto manager = TryGetSharedObject<UIManager>();
  if (const auto header = manager ? manager->TryGetElement<UIHeaderResourcesController>() : nullptr)
    header->SetState(HeaderResourcesStateEnum::WaveLose);
  if (hierarchy_->resultTitle) hierarchy_->resultTitle->SetText(UiText("UI_LeveFailed"));
  PlaySound();
}

void UIMarloLevelFailedController::ShowHeader() {
  const auto scene = TryGetSharedObject<LevelSceneController>();
  // A default LevelArgs stands in when there is no scene controller, so the lines below need no
  // test for it.
  const LevelArgs level = scene ? scene->levelArgs : LevelArgs{};
  // Contract and test levels have no chapter to show.
  const bool inChapter =
      static_cast<bool>(LevelsSharedHelper::GetLoopedChapter(*context, level.chapterNumber));
  // The chapter lookup only decides whether a stage title is shown. The number printed is the
  // level's own chapterNumber, not one taken from the chapter that was found.
  if (hierarchy_->stageTitle)
    hierarchy_->stageTitle->SetText(
        inChapter ? Format("{0} {1}", UiText("UI_LevelStage"), level.chapterNumber) : "");
  if (hierarchy_->waveTitle)
    hierarchy_->waveTitle->SetText(level.chapterLevel ? level.chapterLevel->Title() : "");
  if (!progressController_) return;
  progressController_->SetActive(inChapter);
  if (inChapter) progressController_->InitWithColor();
}

void UIMarloLevelFailedController::OnUpdate() {
  // The back key leaves the stage, as the leave button does, once a finger could press that.
  const Ref<UILabeledButton>& leave =
      noAvailableHeroes_ ? hierarchy_->mainButton : hierarchy_->fadedButton;
  if (!leave || !leave->Button || !leave->Button->IsUsable() ||
      !engine::TouchPointOf(*leave->Button))
    return;
  // The key is asked for last, so a press made while the button is covered or disabled is not
  // taken by this screen.
  if (BackKey::Take()) HandleLoseProgress();
}

// Reloads the hero and both flags. A dead hero with 0 restores sets only noFreeHeroes_, which
// leaves the restore open; with 1 restore both flags are set and the stage is lost. A living hero,
// or an empty hero list, clears both.
void UIMarloLevelFailedController::UpdateHeroes() {
  const std::vector<HeroData> heroes = heroesProvider_->GetCurrentChapterHeroes();
  SelectedHero = heroes.empty() ? std::nullopt : std::optional(heroes.front());
  noFreeHeroes_ = SelectedHero && SelectedHero->Dead();
  noAvailableHeroes_ = noFreeHeroes_ && SelectedHero->Restores() > 0;
  // The flags are already set at this point, so the rest of the screen works in a view that has no
  // hero panel.
  if (!heroPanel_) return;
  heroPanel_->SetData(SelectedHero);
  heroPanel_->UpdateView(false);
  heroPanel_->SetNotification(false);
}

// Hides all three buttons first, so that nothing stays from an earlier defeat, and then shows
// those of the present case: mainButton alone when the restore is spent, fadedButton with
// restoreButton for a dead hero who can still come back, fadedButton alone for a living one.
void UIMarloLevelFailedController::UpdateButtons() {
  ShowButton(hierarchy_->mainButton, false);
  ShowButton(hierarchy_->restoreButton, false);
  ShowButton(hierarchy_->fadedButton, false);
  if (hierarchy_->mainButton && hierarchy_->mainButton->Button)
    hierarchy_->mainButton->Button->SetInteractable(true);
  const Ref<engine::UiImage>& header = hierarchy_->headerImage;
  if (noAvailableHeroes_) {
    if (header) header->SetColor(hierarchy_->headerColorFatal);
    // The same caption that OnInit gives fadedButton, because in this state HandleMain leads to
    // HandleLoseProgress too.
    SetLabel(hierarchy_->mainButton, "UI_HeroesSelection_LoseProgress");
    return ShowButton(hierarchy_->mainButton, true);
  }
  if (header) header->SetColor(hierarchy_->headerColorNeutral);
  // A living hero (a boss reached the exit) has no restore; giving up is the way on.
  ShowButton(hierarchy_->fadedButton, true);
  if (!noFreeHeroes_) return;
  SetLabel(hierarchy_->restoreButton, "UI_HeroRestore_Button");
  ShowButton(hierarchy_->restoreButton, true);
}

void UIMarloLevelFailedController::ShowReason() {
  // Without a fallen hero the wave was lost to a boss that got away.
  if (hierarchy_->selectionTitle)
    hierarchy_->selectionTitle->SetText(
        UiText(noFreeHeroes_ ? "ui_level_failed_hero_lost" : "UI_LevelFailed_BossExit"));
  // True in one case only: the hero is dead and has no restore behind him. The living hero and the
  // one whose restore is spent both get the note instead, each with its own text.
  const bool restorable = noFreeHeroes_ && !noAvailableHeroes_;
  if (const Ref<engine::Text>& restart = hierarchy_->restartNote) {
    const auto tracker = TryGetSharedObject<WinLoseStatusTracker>();
    // Without a tracker nothing tells that the wave was reopened, and the restart note stays
    // hidden.
    restart->Object().SetActive(restorable && tracker && tracker->Reopened());
  }
  const Ref<engine::Text>& note = hierarchy_->noRestoreNote;
  if (!note) return;
  note->Object().SetActive(!restorable);
  if (!restorable)
    note->SetText(UiText(noAvailableHeroes_ ? "UI_HeroRestore_Used" : "UI_HeroRestore_BossExit"));
}

void UIMarloLevelFailedController::PlaySound() {
  const auto audio = TryGetSharedObject<AudioManager>();
  const std::shared_ptr<Content> content = context->FindContent();
  const auto settings = content ? content->GetSettings<ZavuduAudioSettingsEntry>() : nullptr;
  if (!audio || !settings) return;
  // ChapterLose sounds when the restore is spent, WaveLose in the other cases, so UpdateHeroes
  // must have run before.
  audio->PlaySound(
      SoundArgs((noAvailableHeroes_ ? settings->ChapterLose : settings->WaveLose).Id()));
}

void UIMarloLevelFailedController::HandleMain() {
  // The button's caption announces the loss of progress in this state, so the tap must not go on
  // to select the hero and continue the wave.
  if (noAvailableHeroes_) return HandleLoseProgress();
  if (SelectedHero && SelectedHero->entry)
    heroesProvider_->SelectHero(SelectedHero->entry.Id(), true);
  ContinueAfterFail();
}

// The hero is restored before ContinueAfterFail lets the fight go on, so that the wave is not
// resumed with him still dead. Without a hero nothing is sent, restored or continued.
void UIMarloLevelFailedController::HandleRestore() {
  if (!SelectedHero) return;
  SendResurrect(*SelectedHero);
  heroesProvider_->RestoreHero(*SelectedHero);
  ContinueAfterFail();
}

void UIMarloLevelFailedController::SendResurrect(const HeroData& hero) {
  const auto levels = TryGetSharedObject<LevelsProvider>();
  const auto statistics = TryGetSharedObject<ZavuduStatistics>();
  // Statistics are optional here: if either service is missing the report is dropped, and
  // HandleRestore carries on with the restore.
  if (!levels || !statistics) return;
  statistics->SendResurrect({.stage = levels->GetStatisticsTitle(levels->GetActualLevel()),
                             .characterName = hero.entry ? hero.entry->AdminTitle : ""});
}

void UIMarloLevelFailedController::ContinueAfterFail() {
  // The command is added before the tracker goes on. The commands manager is required, while a
  // missing tracker is simply passed over.
  GetSharedObject<ISharedCommandsManager>()->Add(ContinueAfterFailCommand{});
  if (const auto tracker = TryGetSharedObject<WinLoseStatusTracker>()) tracker->Continue(false);
}

void UIMarloLevelFailedController::HandleLoseProgress() {
  const auto scene = TryGetSharedObject<LevelSceneController>();
  // Stored as a count from one: levelIndex 4 gives 5, and with no scene controller the result is
  // 1. It is written before LoseProgress, so whatever that call sets off already finds the value
  // in place.
  GetSharedObject<MarloDataProvider>()->LostStageProgress =
      (scene ? scene->levelArgs.levelIndex : 0) + 1;
  heroesProvider_->LoseProgress();
}

}  // namespace zavudu
