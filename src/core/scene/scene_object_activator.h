#pragma once

#include "core/context/disposable.h"
#include "core/ownership.h"
#include "engine/scene/scene_object.h"

namespace zavudu {

/// Holds an object's wanted active state until it is applied, and destroys the object when
/// disposed.
class SceneObjectActivator : public virtual Tracked, public virtual IDisposable {
 public:
  SceneObjectActivator(engine::SceneObject& object, bool instantApply);

  void SetActive(bool active);
  void Apply();
  void Dispose() override;

  /// As last applied.
  bool Active() const { return active_; }
  bool Dirty() const { return pendingActive_ != active_; }

  Ref<engine::SceneObject> gameObject;
  /// `SetActive` applies at once.
  bool instantApply;
  /// Logs each change.
  bool log = false;

 private:
  bool active_;
  bool pendingActive_;
};

}  // namespace zavudu
