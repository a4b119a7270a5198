/*
 * Resolves the target by name once, at start, and leaves the constraint's other sources as they
 * are.
 */
#include "core/scene/look_at_constraint_source_finder.h"

#include "engine/cameras/look_at_constraint.h"
#include "engine/scene/scenes.h"

namespace zavudu {

void LookAtConstraintSourceFinder::OnStart() {
  engine::SceneObject* target = engine::FindObject(findName);
  auto* constraint = Object().GetComponent<engine::LookAtConstraint>();
  if (!target || !constraint) return;
  // `front()` needs an element, so a constraint without sources gets one first.
  if (constraint->sources.empty()) constraint->sources.emplace_back();
  constraint->sources.front().object = target;
}

}  // namespace zavudu
