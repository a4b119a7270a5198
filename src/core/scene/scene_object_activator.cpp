/*
 * Keeps a wanted state apart from the applied one, so that without `instantApply` many `SetActive`
 * calls reach the engine at most once per `Apply`.
 */
#include "core/scene/scene_object_activator.h"

#include "core/log/log.h"

namespace zavudu {

SceneObjectActivator::SceneObjectActivator(engine::SceneObject& object, bool instantApply)
    : gameObject(object),
      instantApply(instantApply),
      active_(object.ActiveSelf()),
      pendingActive_(active_) {}

void SceneObjectActivator::SetActive(bool active) {
  pendingActive_ = active;
  if (instantApply) return Apply();
  if (log) Log::Info("SetActive pending {0} for {1}", active, gameObject->Name());
}

void SceneObjectActivator::Apply() {
  // Changes that cancel out cost nothing: on an active object, false and then true leaves both
  // flags equal.
  if (!Dirty()) return;
  active_ = pendingActive_;
  if (log) Log::Info("SetActive apply {0} for {1}", active_, gameObject->Name());
  gameObject->SetActive(active_);
}

void SceneObjectActivator::Dispose() {
  if (gameObject) gameObject->Destroy();
}

}  // namespace zavudu
