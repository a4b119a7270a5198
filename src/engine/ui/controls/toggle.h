#pragma once

#include "engine/ui/controls/button.h"

namespace engine {

/// A button that each click switches on or off. It shows one object while on and another while off.
class Toggle final : public Button {
 public:
  void Fields(FieldList& fields) override;
  void OnFieldsChanged() override;

  bool IsOn() const { return isOn_; }
  void SetOn(bool on);
  void SetOnWithoutNotify(bool on);

  Signal<bool> ValueChanged;

 private:
  void OnPointerClick(const PointerEvent& event) override;

  bool isOn_ = false;
  Ref<SceneObject> whileOn_;
  Ref<SceneObject> whileOff_;
};

}  // namespace engine
