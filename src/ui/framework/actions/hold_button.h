#pragma once

#include "core/events/event.h"
#include "engine/ui/controls/button.h"

namespace zavudu {

/// A button that tells of the press and the release apart.
class HoldButton final : public engine::Button {
 public:
  Event<> OnButtonDown;
  /// Also when the button is switched off, pressed or not.
  Event<> OnButtonUp;
  Event<> OnButtonExit;

 private:
  void OnPointerDown(const engine::PointerEvent& event) override {
    Button::OnPointerDown(event);
    OnButtonDown.SafeInvoke();
  }
  void OnPointerUp(const engine::PointerEvent& event) override {
    Button::OnPointerUp(event);
    OnButtonUp.SafeInvoke();
  }
  void OnPointerExit(const engine::PointerEvent& event) override {
    Button::OnPointerExit(event);
    OnButtonExit.SafeInvoke();
  }
  void OnDisable() override {
    Button::OnDisable();
    OnButtonUp.SafeInvoke();
  }
};

}  // namespace zavudu
