/*
 * Tells whether a control may be used: a single enabled group that is not interactable locks all
 * below it, whatever nearer groups say.
 */
#include "engine/ui/input/control.h"

#include "engine/ui/canvas_group.h"

namespace engine {

bool LockedByGroup(const SceneObject& object) {
  for (const SceneObject* each = &object; each; each = each->Parent()) {
    const auto* group = each->GetComponent<CanvasGroup>();
    if (group && group->Enabled() && !group->Interactable()) return true;
  }
  return false;
}

bool Control::IsUsable() const {
  return !LockedByGroup(Object()) && interactable_ && IsActiveAndEnabled();
}

}  // namespace engine
