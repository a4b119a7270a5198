/*
 * Moves a component through wake, enable, disable and destroy by comparing its flags with what its
 * object's state asks for. Each flag changes before its hook runs, so a hook that comes back here
 * does not repeat the step.
 */
#include "engine/scene/component.h"

#include "engine/scene/component_loop.h"
#include "engine/scene/scene_object.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (object_) UpdateLifecycle();
}

void Component::Destroy() {
  if (ending_) return;
  EndLifecycle();
  object_->RemoveComponent(*this);
}

bool Component::SetField(std::string_view name, const DataNode& value) {
  const FieldList fields = FieldList::Of(*this);
  const FieldList::Field* field = fields.Find(name);
  if (!field) return false;
  field->type->load(field->value, value, {.origin = object_});
  OnFieldsChanged();
  return true;
}

void Component::UpdateLifecycle() {
  if (!ending_ && object_->ActiveInHierarchy() && !std::exchange(awake_, true)) {
    Guarded([&] { OnWake(); });
  }
  const bool shouldRun = !ending_ && enabled_ && object_->ActiveInHierarchy();
  if (std::exchange(running_, shouldRun) == shouldRun) return;
  SceneObject::NoteStructureChange();
  // Listed before OnEnable, so components which that hook enables come later in the order.
  if (shouldRun) Get<ComponentLoop>().Add(*this);
  Guarded([&] { shouldRun ? OnEnable() : OnDisable(); });
}

void Component::EndLifecycle() {
  if (std::exchange(ending_, true)) return;
  // With `ending_` set nothing should run, so a running component gets OnDisable before OnDestroy.
  UpdateLifecycle();
  if (awake_) Guarded([&] { OnDestroy(); });
}

}  // namespace engine
