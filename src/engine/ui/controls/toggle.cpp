/*
 * Holds a state that a usable click flips, shows one of two optional objects to match, and raises
 * its signal only when SetOn changes the state.
 */
#include "engine/ui/controls/toggle.h"

namespace engine {

void Toggle::Fields(FieldList& fields) {
  Button::Fields(fields);
  fields.Add("isOn", isOn_);
  fields.Add("whileOn", whileOn_);
  fields.Add("whileOff", whileOff_);
}

void Toggle::OnFieldsChanged() {
  Button::OnFieldsChanged();
  SetOnWithoutNotify(isOn_);
}

void Toggle::SetOn(bool on) {
  if (on == isOn_) return;
  SetOnWithoutNotify(on);
  ValueChanged.Raise(on);
}

void Toggle::SetOnWithoutNotify(bool on) {
  isOn_ = on;
  if (whileOn_) whileOn_->SetActive(on);
  if (whileOff_) whileOff_->SetActive(!on);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
  if (IsUsable()) SetOn(!isOn_);
  // Runs after the flip, so whatever the base does on a click finds the new state.
  Button::OnPointerClick(event);
}

}  // namespace engine
