/*
 * Plays the change from the wave block to the stage block as one timeline that is built once,
 * paused, and restarted for each showing. The constructor creates the helper animators, hands
 * their ownership to the disposable list and keeps plain references. PlayOpen() brings in the wave
 * block; PlayTransition() puts the bar back on the finished chapter, resets the views and restarts
 * the timeline. Its callbacks look the views up when they run, so a missing optional view drops
 * its own step and the rest goes on.
 */
#include "ui/battle/result/ui_stage_complete_animator.h"

#include "assets/audio/audio_manager.h"
#include "assets/sprites/icons_manager.h"
#include "assets/tables/audio_tables.h"
#include "assets/tables/sprite_tables.h"
#include "content/store/content.h"
#include "core/context/context.h"
#include "core/time/engine_screen_size_tracker.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "gameplay/scene/level_scene_controller.h"
#include "model/levels/levels_shared_helper.h"
#include "tables/levels/chapter_tables.h"
#include "ui/battle/chapters/ui_chapter_progress.h"
#include "ui/battle/chapters/ui_marlo_header_info_common_animator.h"

namespace zavudu {
namespace {

constexpr float kSlide = 0.35f;
// Given to the stage animator only, as its buttonsShowDelay. It has to be kept in step with the
// timeline in BuildTransition(), whose last callback comes at 4.7 s and starts half-second tweens.
constexpr float kStageButtonsDelay = 4.5f;

engine::RectTransform& RectOf(const UIBaseHierarchy& view) { return view.Rect(); }

}  // namespace

void UIStageCompleteAnimatorHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("waveHeader", waveHeader);
  fields.Add("waveInfo", waveInfo);
  fields.Add("waveButtons", waveButtons);
  fields.Add("stageHeader", stageHeader);
  fields.Add("stageInfo", stageInfo);
  fields.Add("stageButtons", stageButtons);
  fields.Add("unlockedLabel", unlockedLabel);
  fields.Add("levelTitleLabel", levelTitleLabel);
  fields.Add("chapterProgress", chapterProgress);
  fields.Add("dummyIcon", dummyIcon);
  fields.Add("dummyIconFx", dummyIconFx);
  fields.Add("completedSectorsColor", completedSectorsColor);
  fields.Add("nextSectorsColor", nextSectorsColor);
}

UIStageCompleteAnimatorController::UIStageCompleteAnimatorController(
    UIStageCompleteAnimatorHierarchy& view, Context& context)
    : hierarchy_(view), context_(context) {
  // Without a chapter bar chapterProgress_ stays null, which SetChapter() checks for. The two
  // header animators below are created unconditionally, so the callbacks use them unchecked.
  if (view.chapterProgress) {
    auto progress = std::make_unique<UIChapterProgressController>(*view.chapterProgress, context);
    // The reference is taken before the pointer is moved away. Moving a unique_ptr does not move
    // the object, so the reference stays good while the list owns it.
    chapterProgress_ = *progress;
    AddDisposable(std::move(progress));
  }
  const auto screen = context.TryGetSharedObject<EngineScreenSizeTracker>();
  auto wave = std::make_unique<UIMarloHeaderInfoCommonAnimator>(
      MarloHeaderInfoAnimationArgs{.header = view.waveHeader,
                                   .info = view.waveInfo,
                                   .buttonsCanvas = view.waveButtons,
                                   .screen = screen});
  waveAnimator_ = *wave;
  AddDisposable(std::move(wave));
  auto stage = std::make_unique<UIMarloHeaderInfoCommonAnimator>(
      MarloHeaderInfoAnimationArgs{.header = view.stageHeader,
                                   .info = view.stageInfo,
                                   .buttonsCanvas = view.stageButtons,
                                   .buttonsShowDelay = kStageButtonsDelay,
                                   .screen = screen});
  stageAnimator_ = *stage;
  AddDisposable(std::move(stage));
  BuildTransition();
}

UIStageCompleteAnimatorController::~UIStageCompleteAnimatorController() = default;

// Gives 0 when no level scene is present; SetChapter(true) then asks for chapter 1.
int32_t UIStageCompleteAnimatorController::ChapterNumber() const {
  const auto scene = context_.TryGetSharedObject<LevelSceneController>();
  return scene ? scene->levelArgs.chapterNumber : 0;
}

// Times are seconds from the start of the timeline. Several steps are placed to begin just as an
// earlier tween ends, so changing one time or duration usually means moving its neighbours too.
void UIStageCompleteAnimatorController::BuildTransition() {
  engine::Sequence& transition = engine::tween::NewSequence(*this);
  const auto call = [&](double at, auto method) { transition.InsertCallback(at, {this, method}); };
  call(0, [this] { waveAnimator_->Hide(); });
  call(0.35, [this] { stageAnimator_->Show(); });
  call(0.7, [this] { PlaySkulls(); });
  // The travelling icon takes over from the bar's next icon, which is hidden in the same step;
  // Reset() has put both at the same x. The slide to x = 0 and the bar's fade-out each take 1 s,
  // so both are over at 2.7, when the lock begins to shake.
  call(1.7, [this] {
    UIChapterProgressHierarchy* bar = hierarchy_->chapterProgress.Get();
    if (!bar) return;
    if (bar->nextChapter) bar->nextChapter->SetActive(false);
    if (bar->canvasGroup) engine::tween::Fade(*bar->canvasGroup, 0, 1);
    if (hierarchy_->dummyIcon)
      engine::tween::AnchoredMove(RectOf(*hierarchy_->dummyIcon), engine::tween::Axis::X, 0, 1)
          .SetEase(engine::Ease::OutQuad);
    ShowLabel(hierarchy_->unlockedLabel);
  });
  call(2.2, [this] { ShowLabel(hierarchy_->levelTitleLabel); });
  call(2.7, [this] {
    if (!hierarchy_->dummyIcon || !hierarchy_->dummyIcon->lockObject) return;
    engine::SceneObject& lock = *hierarchy_->dummyIcon->lockObject;
    // Both shakes run for 1 s at full strength, from 2.7 to 3.7, and so end as the next chapter is
    // set.
    engine::tween::ShakePosition(lock, 1,
                                 {.strength = engine::Vec3(5), .randomness = 0, .fadeOut = false});
    engine::tween::ShakeRotation(lock, 1,
                                 {.strength = engine::Vec3(10), .randomness = 0, .fadeOut = false});
  });
  call(3.5, [this] {
    if (hierarchy_->dummyIconFx) hierarchy_->dummyIconFx->SetActive(true);
  });
  // The bar has been transparent since 2.7 and fades in again only from 4.7, so its switch to the
  // next chapter is not seen.
  call(3.7, [this] {
    PlayNextChapterSound();
    SetChapter(true);
  });
  // The bar's current icon stays hidden because the travelling icon is about to slide into its
  // place; the next icon, hidden at 1.7, returns before the bar fades in.
  call(4.2, [this] { SetChapterIcons(false, true); });
  call(4.7, [this] {
    UIChapterProgressHierarchy* bar = hierarchy_->chapterProgress.Get();
    if (bar && bar->canvasGroup) engine::tween::Fade(*bar->canvasGroup, 1, 0.5f);
    // Ends at 5.2, together with the bar's fade-in.
    if (hierarchy_->dummyIcon && bar && bar->currentChapter)
      engine::tween::AnchoredMove(RectOf(*hierarchy_->dummyIcon), engine::tween::Axis::X,
                                  RectOf(*bar->currentChapter).AnchoredPosition().x, 0.5f)
          .SetEase(engine::Ease::InQuad);
  });
  // Without auto-kill the finished timeline stays alive, so PlayTransition() can restart it, as
  // happens when the victory screen is enabled again after a claim. The pause keeps it from
  // playing as soon as it is built.
  transition.SetAutoKill(false).Pause();
  transitionAnimation_ = transition;
}

// The fade is only visible because Reset() has set the label's alpha to 0 beforehand.
void UIStageCompleteAnimatorController::ShowLabel(const Ref<engine::Text>& label) {
  if (!label) return;
  engine::tween::PunchScale(label->Object(), engine::Vec3(1.1f), 1, 2, 1);
  engine::tween::Fade(*label, 1, 0.5f);
}

void UIStageCompleteAnimatorController::SetChapterIcons(bool current, bool next) {
  UIChapterProgressHierarchy* bar = hierarchy_->chapterProgress.Get();
  if (!bar) return;
  if (bar->currentChapter) bar->currentChapter->SetActive(current);
  if (bar->nextChapter) bar->nextChapter->SetActive(next);
}

void UIStageCompleteAnimatorController::PlayNextChapterSound() {
  const auto audio = context_.TryGetSharedObject<AudioManager>();
  const std::shared_ptr<Content> content = context_.FindContent();
  const auto settings = content ? content->GetSettings<ZavuduAudioSettingsEntry>() : nullptr;
  // Without an audio manager or the audio settings the step is silent.
  if (audio && settings) audio->PlaySound(SoundArgs(settings->NextChapter.Id()));
}

void UIStageCompleteAnimatorController::PlayOpen() {
  waveAnimator_->Reset(false);
  stageAnimator_->Reset(false);
  waveAnimator_->Show();
}

void UIStageCompleteAnimatorController::Reset() {
  // Paused first, so that the timeline does not go on changing the views that are put back below.
  if (transitionAnimation_) transitionAnimation_->Pause();
  UIChapterProgressHierarchy* bar = hierarchy_->chapterProgress.Get();
  if (hierarchy_->dummyIcon && bar && bar->nextChapter) {
    engine::RectTransform& dummy = RectOf(*hierarchy_->dummyIcon);
    // Only x is taken from the bar's next icon; the travelling icon keeps its own height.
    dummy.SetAnchoredPosition(
        {RectOf(*bar->nextChapter).AnchoredPosition().x, dummy.AnchoredPosition().y});
  }
  if (hierarchy_->dummyIconFx) hierarchy_->dummyIconFx->SetActive(false);
  if (waveAnimator_) waveAnimator_->Reset(true);
  if (stageAnimator_) stageAnimator_->Reset(true);
  SetChapterIcons(true, true);
  for (const Ref<engine::Text>& label : {hierarchy_->unlockedLabel, hierarchy_->levelTitleLabel})
    if (label) label->SetAlpha(0);
}

// For chapter 3, false shows chapter 3 on the bar and true shows chapter 4. The travelling icon
// stands for chapter 4 both times, and only the flag passed to UpdateIcon() differs.
void UIStageCompleteAnimatorController::SetChapter(bool next) {
  const int32_t chapter = ChapterNumber();
  if (chapterProgress_) chapterProgress_->InitCustomChapter(next ? chapter + 1 : chapter);
  UIChapterProgressHierarchy* bar = hierarchy_->chapterProgress.Get();
  if (hierarchy_->dummyIcon && chapterProgress_)
    chapterProgress_->UpdateIcon(*hierarchy_->dummyIcon,
                                 LevelsSharedHelper::GetLoopedChapter(context_, chapter + 1), next);
  if (!bar) return;
  for (const Ref<UIChapterSectorHierarchy>& sector : bar->sectors) {
    if (!sector) continue;
    if (sector->image)
      sector->image->SetColor(next ? hierarchy_->nextSectorsColor
                                   : hierarchy_->completedSectorsColor);
    // Crosses are hidden in either case; PlaySkulls() brings back those on boss sectors.
    if (sector->cross) sector->cross->Object().SetActive(false);
  }
}

void UIStageCompleteAnimatorController::PlaySkulls() {
  UIChapterProgressHierarchy* bar = hierarchy_->chapterProgress.Get();
  if (!bar) return;
  engine::Sequence& skulls = engine::tween::NewSequence(*this);
  for (const Ref<UIChapterSectorHierarchy>& sector : bar->sectors) {
    // Only a sector in use whose boss marker is switched on gets crossed out, so the bar must
    // already have been set to the finished chapter.
    if (!sector || !sector->Object().ActiveSelf() || !sector->bossObject ||
        !sector->bossObject->ActiveSelf() || !sector->cross)
      continue;
    engine::CanvasGroup& cross = *sector->cross;
    cross.Object().SetActive(true);
    cross.SetAlpha(0);
    // Everything is inserted at 0, so all the crosses appear together within 0.2 s and not one
    // after another.
    skulls.Insert(0, engine::tween::Fade(cross, 1, 0.2f));
    skulls.Insert(0, engine::tween::PunchScale(cross.Object(), engine::Vec3(1.1f), 0.2f, 2, 1));
  }
}

// The order matters: the bar returns to the finished chapter, Reset() then lines the travelling
// icon up with it, and the stage animator's own reset comes after the one inside Reset(), so that
// its false argument is the one in force when the timeline starts.
void UIStageCompleteAnimatorController::PlayTransition() {
  SetChapter(false);
  Reset();
  stageAnimator_->Reset(false);
  if (transitionAnimation_) transitionAnimation_->Restart();
}

void UIStageCompleteAnimatorController::OnDispose() {
  Reset();
  // With auto-kill off the timeline does not end by itself, and its callbacks hold a pointer to
  // this controller.
  engine::tween::Kill(transitionAnimation_);
}

}  // namespace zavudu
