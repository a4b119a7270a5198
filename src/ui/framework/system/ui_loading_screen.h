#pragma once

#include <optional>

#include "core/context/context_instance.h"
#include "core/ownership.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/text.h"

namespace zavudu {

struct UILoadingScreenHierarchy final : engine::Component {
  void Fields(engine::FieldList& fields) override;

  Ref<engine::CanvasGroup> CanvasGroup;
  Ref<engine::Slider> ProgressSlider;
  Ref<engine::Text> LoadingLabel;
};

/// The splash screen's stopwatch.
namespace LoadingScreenObserver {

void StartTimer();
/// Logs "Splash screen was visible for {0:F1}" once, if the stopwatch runs.
void StopStopTimer();

}  // namespace LoadingScreenObserver

/// The loading screen on the system canvas: shown while `LoadingStatusChangedEvent` says so, its
/// bar following `GameLoadingProgressEvent`.
class UILoadingScreen final : public SharedObjectWithDisposeFlagCheck {
 public:
  /// Nothing happens without a label.
  void SetLoadingText(const std::string& text);
  /// Empty without a template.
  Ref<UILoadingScreenHierarchy> Hierarchy() const { return hierarchy_; }

 protected:
  void Initialize() override;

 private:
  void HandleProgress();
  void HandleLoadingStatus();

  Ref<UILoadingScreenHierarchy> hierarchy_;
};

}  // namespace zavudu
