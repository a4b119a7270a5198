/*
 * Binds the parts of the HUD's small screens to their names, and switches the shooting target's
 * bar between its looks. Apart from that switch the views hold no logic; the controllers that
 * receive them act on the parts.
 */
#include "ui/framework/screen_views.h"

namespace zavudu {

void UIAimButtonHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("Button", Button);
  fields.Add("anchor", anchor);
}

void UILevelResultHeaderHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("Title", Title);
  fields.Add("OptionalTitle", OptionalTitle);
  fields.Add("ResultLabel", ResultLabel);
  fields.Add("NextLabel", NextLabel);
  fields.Add("ribbon", ribbon);
}

void UIShootingHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("adminButtons", adminButtons);
  fields.Add("nextLevel", nextLevel);
  fields.Add("prevLevel", prevLevel);
  fields.Add("settingsButton", settingsButton);
  fields.Add("restartButton", restartButton);
}

void CityBuilderHeaderHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("TitleBar", TitleBar);
  fields.Add("Title", Title);
  fields.Add("HintFixed", HintFixed);
  fields.Add("HintAnim1", HintAnim1);
  fields.Add("HintAnim2", HintAnim2);
}

// Not an override: a mode is an entry of the `modes` list below, not a component.
void UiShootingTargetMode::Fields(engine::FieldList& fields) {
  fields.Add("fillColor", fillColor);
  fields.Add("text", text);
  fields.Add("icon", icon);
}

void UiShootingTargetHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("slider", slider);
  fields.Add("fillArea", fillArea);
  fields.Add("message", message);
  fields.Add("modes", modes);
}

// With three modes, index 1 shows the icon and text of mode 1 and hides those of 0 and 2. Index -1
// or 3 hides all three, returns null and leaves the fill in its last colour.
const UiShootingTargetMode* UiShootingTargetHierarchy::Get(int index) const {
  if (message) message->Object().SetActive(false);
  const UiShootingTargetMode* chosen = nullptr;
  for (size_t i = 0; i < modes.size(); ++i) {
    const UiShootingTargetMode& mode = modes[i];
    const bool shown = static_cast<int>(i) == index;
    if (shown) {
      if (fillArea) fillArea->SetColor(mode.fillColor);
      // Points into `modes`, so the result is valid only until that list changes.
      chosen = &mode;
    }
    if (mode.icon) mode.icon->Object().SetActive(shown);
    if (mode.text) mode.text->Object().SetActive(shown);
  }
  return chosen;
}

}  // namespace zavudu
