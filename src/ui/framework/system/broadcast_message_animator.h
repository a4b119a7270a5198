#pragma once

#include <optional>

#include "core/context/disposable.h"
#include "engine/math/vector.h"
#include "engine/tween/sequence.h"
#include "ui/framework/system/ui_broadcast_hierarchy.h"

namespace zavudu {

class BroadcastMessageView;

/// Runs the animations of the broadcast panel: a warning's drift, the info line and the event text.
/// Only one info or event animation runs at a time; a new one kills the last.
class BroadcastMessageAnimator final : public Tracked, public virtual IDisposable {
 public:
  static constexpr float MESSAGE_SHOW_MIN_INTERVAL = 0.4f;
  static constexpr float MIN_INTERVAL_BETWEEN_IDENTICAL_MESSAGES = 0.7f;
  static constexpr float BACKGROUND_GAP = 100;
  static constexpr float INFO_MIN_SCALE = 0.5f;
  static constexpr float INFO_TEXT_DURATION = 2.5f;
  static constexpr float EVENT_MIN_SCALE = 0.75f;
  static constexpr float EVENT_MAX_SCALE = 2.0f;
  static constexpr float EVENT_TEXT_DURATION = 1.5f;

  explicit BroadcastMessageAnimator(UIBroadcastHierarchy& hierarchy);

  void Dispose() override { KillText(); }

  /// Up and out over `duration` seconds of game time; then `done`.
  void AnimatePopup(BroadcastMessageView& view, float duration,
                    Delegate<void(BroadcastMessageView&)> done);
  /// In unscaled time, so it also runs while the game stands still.
  void AnimateInfo(std::optional<engine::Vec2> position, std::optional<engine::Vec2> move,
                   std::optional<float> duration);
  void AnimateEvent();

 private:
  void KillText();
  /// Where an info line starts when its sender names no place: the first of the panel's notice
  /// places where the line, rising by `rise`, hides no button; else the event line's own place.
  engine::Vec3 FreePlace(engine::Vec3 rise);
  /// Where an info line starts at the place its sender names: moved sideways as little as keeps
  /// its plate whole on the screen.
  engine::Vec3 OnScreen(engine::Vec3 position);
  void FitBackground();

  Ref<UIBroadcastHierarchy> hierarchy_;
  Ref<engine::Sequence> textTween_;
  engine::Vec3 originalTextPos_;
};

}  // namespace zavudu
