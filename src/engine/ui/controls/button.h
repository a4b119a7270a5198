#pragma once

#include "engine/base/signal.h"
#include "engine/ui/input/control.h"

namespace engine {

class Graphic;

/// Shrinks under the finger and dims while it is not interactable, with all that is under it and
/// without touching anything's scale or colour. A subclass calls the hooks that it overrides.
class Button : public Control {
 public:
  void Fields(FieldList& fields) override;
  void Restyle(PaintState& state) const override;

  /// Its face: the one authored, or else the first graphic on or under it; null when it has none.
  Graphic* TargetGraphic() const;
  bool IsPressed() const { return pressed_; }
  /// Gives it the look of a press, or takes it back, for a finger that a press begun elsewhere
  /// carried onto it, which its own pointer events leave to the control that took the press. Only
  /// a usable button takes the look.
  void ShowPressed(bool pressed) { SetPressed(pressed && IsUsable()); }

  /// Raised only while it is usable.
  Signal<> Clicked;
  /// Raised by a click while it is not usable, so that a screen can say what it waits for.
  Signal<> Refused;

 protected:
  void OnPointerDown(const PointerEvent&) override { SetPressed(IsUsable()); }
  void OnPointerUp(const PointerEvent&) override { SetPressed(false); }
  void OnPointerExit(const PointerEvent&) override { SetPressed(false); }
  void OnPointerClick(const PointerEvent& event) override;
  void OnDisable() override { SetPressed(false); }

 private:
  void SetPressed(bool pressed);

  Ref<Graphic> graphic_;
  float pressScale_ = 0.93f;
  Color disabledTint_{0.72f, 0.72f, 0.72f, 1};
  bool pressed_ = false;
  double changedAt_ = -1;
};

}  // namespace engine
