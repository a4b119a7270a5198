/*
 * Counts down before a wave with one looping scale tween that acts as both the animation and the
 * clock. Each enable resets the counter and starts the tween again; its loop callback steps the
 * number, and its completion closes the windows and runs the opener's callback. The views are
 * optional, so each is tested before use, and a missing one costs only its own text or effect,
 * except the animated object, without which the count ends at once.
 */
#include "ui/battle/waves/ui_wave_countdown.h"

#include "assets/audio/audio_manager.h"
#include "assets/tables/audio_tables.h"
#include "content/store/content.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphics/text.h"
#include "foundation/text/format.h"
#include "gameplay/scene/level_scene_controller.h"
#include "model/heroes/mobs_shared_utils.h"
#include "model/schema/campaign_models.h"
#include "model/store/shared_model_manager.h"
#include "ui/battle/heroes/carried_health.h"
#include "ui/framework/actions/back_key.h"
#include "ui/framework/ui_names.h"
#include "ui/framework/ui_texts.h"
#include "ui/framework/windows/windows_manager.h"

namespace zavudu {
namespace {

/// Pulses of a count: 3, 2, 1.
constexpr int kCount = 3;
constexpr float kPulseScale = 1.2f;

}  // namespace

void UIWaveCountdownHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("waveText", waveText);
  fields.Add("waveNumber", waveNumber);
  fields.Add("incomingText", incomingText);
  fields.Add("timer", timer);
  fields.Add("animatedRect", animatedRect);
  fields.Add("duration", duration);
  fields.Add("healthNote", healthNote);
}

std::string UIWaveCountdownController::ElementId() const {
  return MarloZavuduUiUiElement::WaveCountdown;
}

// The tween's callbacks are bound to this controller, so it must be killed here; left running, it
// would still close the windows and run `closeAction` after disposal.
void UIWaveCountdownController::Dispose() {
  UIElementController::Dispose();
  engine::tween::Kill(countdownTween_);
}

void UIWaveCountdownController::OnInit() {
  if (hierarchy_->waveText) hierarchy_->waveText->SetText(UiText("UI_Level_Wave"));
  if (hierarchy_->incomingText) hierarchy_->incomingText->SetText(UiText("UI_WaveIncoming"));
  const auto scene = TryGetSharedObject<LevelSceneController>();
  const int32_t levelIndex = scene ? scene->levelArgs.levelIndex : 0;
  // The index counts from 0 and the player's number from 1: index 4 reads "5". Without a scene
  // controller the text is "1".
  if (hierarchy_->waveNumber) hierarchy_->waveNumber->SetText(std::to_string(levelIndex + 1));
}

void UIWaveCountdownController::OnUpdate() {
  // The countdown runs to its end: a press during it is dropped, and no later screen gets it.
  BackKey::Take();
}

void UIWaveCountdownController::OnEnable() {
  PlayStartSound();
  ShowHealthNote();
  // Hiding leaves the tween running, so a new show may find the old one alive. Two tweens at once
  // would both step `counter_` and both end the count.
  engine::tween::Kill(countdownTween_);
  counter_ = kCount;
  ShowCounter();
  // With nothing to scale there is no tween to time the count, so it finishes here, by the same
  // path as a full count.
  if (!hierarchy_->animatedRect) return HandleCountdownDone();
  engine::SceneObject& rect = *hierarchy_->animatedRect;
  // An odd number of legs ends enlarged, and a killed tween can stop anywhere, so the scale is put
  // back before the next pulse starts from it.
  rect.SetLocalScale(engine::Vec3(1));
  countdownTween_ = engine::tween::Scale(rect, kPulseScale, hierarchy_->duration)
                        .SetEase(engine::Ease::InQuad)
                        .SetLoops(kCount, engine::LoopType::Yoyo)
                        .OnLoop({this, &UIWaveCountdownController::HandleLoop})
                        .OnComplete({this, &UIWaveCountdownController::HandleCountdownDone});
}

// A missing audio manager, content or settings entry only skips the sound; the count goes on
// without it.
void UIWaveCountdownController::PlayStartSound() {
  const auto audio = TryGetSharedObject<AudioManager>();
  const std::shared_ptr<Content> content = context->FindContent();
  const auto settings = content ? content->GetSettings<ZavuduAudioSettingsEntry>() : nullptr;
  if (!audio || !settings) return;
  audio->PlaySound(SoundArgs(settings->StartTimer.Id()));
}

void UIWaveCountdownController::ShowHealthNote() {
  if (!hierarchy_->healthNote) return;
  // The hero keeps the health that he left his last fight with; a player is told before it starts.
  double health = 1;
  if (const auto models = TryGetSharedObject<ISharedModelManager>()) {
    const int32_t selected = models->GetNode<ZavuduCampaignSharedModel>()->SelectedHero();
    if (const auto hero = models->GetNode<ZavuduMobSharedModel>(selected)) health = hero->Hp();
  }
  const std::optional<int> percent = CarriedHealthPercent(health);
  // Set on every show, in both directions, so that a note from an earlier show goes away when
  // there is no percentage to tell. The text is touched only when `percent` holds a value.
  hierarchy_->healthNote->Object().SetActive(percent.has_value());
  if (percent)
    hierarchy_->healthNote->SetText(Format(UiText("UI_WaveCountdown_HealthCarried"), *percent));
}

void UIWaveCountdownController::ShowCounter() {
  if (hierarchy_->timer) hierarchy_->timer->SetText(std::to_string(counter_));
}

void UIWaveCountdownController::HandleLoop() {
  // `OnEnable` has already shown 3, so the first loop steps to 2 and the second to 1.
  --counter_;
  ShowCounter();
}

void UIWaveCountdownController::HandleCountdownDone() {
  // The windows close before the callback runs, so a window that `closeAction` opens is not closed
  // along with them.
  if (const auto windows = TryGetSharedObject<WindowsManager>()) windows->CloseAll();
  SafeInvoke(closeAction);
}

}  // namespace zavudu
