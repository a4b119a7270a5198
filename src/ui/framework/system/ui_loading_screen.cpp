/*
 * Puts the configured loading screen under the system canvas, shows or hides it as the loading
 * status changes and copies the loading progress to its slider. `LoadingScreenObserver` separately
 * measures the time from `StartTimer` to the first status change after it.
 */
#include "ui/framework/system/ui_loading_screen.h"

#include "engine/loop/time.h"
#include "engine/templates/template.h"
#include "foundation/text/format.h"
#include "ui/framework/system/game_load_observer.h"
#include "ui/framework/system/ui_system_canvas.h"

namespace zavudu {

void UILoadingScreenHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("CanvasGroup", CanvasGroup);
  fields.Add("ProgressSlider", ProgressSlider);
  fields.Add("LoadingLabel", LoadingLabel);
}

namespace LoadingScreenObserver {
namespace {

std::optional<double> startedAt;

}  // namespace

void StartTimer() { startedAt = engine::time::RealSinceStart(); }

void StopStopTimer() {
  // The exchange below empties `startedAt`, so only the first stop after a start logs, and later
  // status changes pass through here without effect. Started at 2.0 and stopped at 5.5, it logs
  // 3.5.
  if (!startedAt) return;
  // The log takes its arguments as text, so the number is styled first.
  Log::Info("{0}",
            Format("Splash screen was visible for {0:F1}",
                   engine::time::RealSinceStart() - *std::exchange(startedAt, std::nullopt)));
}

}  // namespace LoadingScreenObserver

void UILoadingScreen::Initialize() {
  const Ref<UISystemCanvas> canvas = GetSharedObject<UISystemCanvas>();
  if (!canvas->Config->LoadingScreen) {
    Log::Warning("Don't forget to assign loading screen to the UISystemConfig!");
    return;
  }
  engine::SceneObject& screen =
      engine::Instantiate(*canvas->Config->LoadingScreen, &canvas->Hierarchy->Object());
  // Inactive objects are searched too, so a template saved switched off still yields its
  // hierarchy.
  hierarchy_ = screen.GetComponentInChildren<UILoadingScreenHierarchy>(engine::Inactive::Include);
  if (!hierarchy_) {
    Log::Error("The loading screen template has no UILoadingScreenHierarchy");
    screen.Destroy();
    return;
  }
  // Subscribed only once `hierarchy_` is known, which is why both handlers use it untested. After
  // either early return above, no event reaches them.
  AddDisposable(context->events.Subscribe<LoadingStatusChangedEvent>(
      this, &UILoadingScreen::HandleLoadingStatus));
  AddDisposable(
      context->events.Subscribe<GameLoadingProgressEvent>(this, &UILoadingScreen::HandleProgress));
  if (hierarchy_->ProgressSlider) hierarchy_->ProgressSlider->SetValue(0);
}

void UILoadingScreen::SetLoadingText(const std::string& text) {
  // Callable from outside even when `Initialize` gave up, so the hierarchy is tested here as well
  // as the optional label.
  if (hierarchy_ && hierarchy_->LoadingLabel) hierarchy_->LoadingLabel->SetText(text);
}

void UILoadingScreen::HandleProgress() {
  if (hierarchy_->ProgressSlider)
    hierarchy_->ProgressSlider->SetValue(GameLoadingProgressEvent::progress);
}

void UILoadingScreen::HandleLoadingStatus() {
  LoadingScreenObserver::StopStopTimer();
  hierarchy_->Object().SetActive(LoadingStatusChangedEvent::IsLoading);
}

}  // namespace zavudu
