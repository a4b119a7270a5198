#pragma once

#include "engine/base/delegate.h"
#include "ui/framework/elements/ui_element_controller.h"
#include "ui/framework/views.h"

namespace engine {
class Text;
class Tween;
}  // namespace engine

namespace zavudu {

/// The parts of the wave countdown window.
struct UIWaveCountdownHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  Ref<engine::Text> waveText;
  Ref<engine::Text> waveNumber;
  Ref<engine::Text> incomingText;
  Ref<engine::Text> timer;
  /// Pulses once for each number.
  Ref<engine::SceneObject> animatedRect;
  /// Seconds per pulse.
  float duration = 0.75f;
  /// May be absent: says how much health the hero brings from the last wave, when it is not full.
  Ref<engine::Text> healthNote;
};

/// The window that counts 3, 2, 1 before a wave ("WAVE_COUNTDOWN"). Each show starts the count
/// anew; when it runs out, all windows close and `closeAction` runs. Hiding does not stop it, and
/// a disposal does, without the call. The back key does not cut it short: a press during the count
/// is dropped, and the wave that follows starts running.
class UIWaveCountdownController final : public UIElementControllerOf<UIWaveCountdownHierarchy> {
 public:
  std::string ElementId() const override;
  void Dispose() override;

  /// Set by the opener; may be empty.
  Action closeAction;

 protected:
  void OnInit() override;
  void OnEnable() override;
  void OnUpdate() override;

 private:
  void PlayStartSound();
  void ShowHealthNote();
  void ShowCounter();
  void HandleLoop();
  void HandleCountdownDone();

  Ref<engine::Tween> countdownTween_;
  int counter_ = 0;
};

}  // namespace zavudu
