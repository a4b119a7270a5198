#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/ref.h"
#include "engine/data/field_types.h"

namespace engine {

class SceneObject;

/// One aspect of a scene object, which owns it. A subclass lists its authored fields in `Fields`
/// and overrides the hooks that it needs. An exception from a hook is logged and the frame goes on.
class Component : public Tracked {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  /// Not yet known in the constructor.
  SceneObject& Object() const { return *object_; }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// True between `OnEnable` and `OnDisable`: enabled, on an object that is active in its scene.
  bool IsActiveAndEnabled() const { return running_; }

  /// Takes the component off its object. It is gone at once and freed when the frame ends.
  void Destroy();

  /// A subclass of a component that has fields calls its base first. A clone copies just these.
  virtual void Fields(FieldList&) {}
  /// Called after fields were set from data, by cloning or by name, also inside a template. May
  /// throw `DataError` when they do not fit together.
  virtual void OnFieldsChanged() {}
  /// Sets one authored field by name. False when there is none; throws `DataError` on a bad value.
  bool SetField(std::string_view name, const DataNode& value);

 protected:
  /// Once, when the object is first active, even if this component is disabled.
  virtual void OnWake() {}
  virtual void OnEnable() {}
  /// Once, before the first update.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  /// Only after `OnWake`. References to the component and its object still hold.
  virtual void OnDestroy() {}
  /// The object, or one above it, has got a new parent in a scene. Called even while inactive; it
  /// must not change the tree.
  virtual void OnAncestryChanged() {}
  virtual void OnFocus(bool) {}
  virtual void OnPause(bool) {}
  virtual void OnQuit() {}

 private:
  friend class ComponentLoop;
  friend class SceneObject;

  enum Hook : uint8_t { kStart = 1, kFixedUpdate = 2, kUpdate = 4, kLateUpdate = 8 };

  // A hook that is not overridden takes itself off the frame's list, so it costs nothing.
  virtual void OnFixedUpdate() { wantedHooks_ &= ~kFixedUpdate; }
  virtual void OnUpdate() { wantedHooks_ &= ~kUpdate; }
  virtual void OnLateUpdate() { wantedHooks_ &= ~kLateUpdate; }

  /// Calls whichever of wake, enable and disable the flags now ask for.
  void UpdateLifecycle();
  /// Calls disable and destroy, once.
  void EndLifecycle();

  SceneObject* object_ = nullptr;
  std::unique_ptr<Component> (*factory_)() = nullptr;
  uint8_t wantedHooks_ = kStart | kFixedUpdate | kUpdate | kLateUpdate;
  uint8_t listedHooks_ = 0;
  bool enabled_ = true;
  bool awake_ = false;
  bool running_ = false;
  bool ending_ = false;
};

}  // namespace engine
