#include "engine/ui/input/control.h"

#include "engine/ui/canvas_group.h"

namespace engine {

bool Control::IsUsable() const {
  for (const SceneObject* each = &Object(); each; each = each->Parent()) {
    const auto* group = each->GetComponent<CanvasGroup>();
    if (group && group->Enabled() && !group->Interactable()) return false;
  }
  return interactable_ && IsActiveAndEnabled();
}

}  // namespace engine
