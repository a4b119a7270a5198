#pragma once

#include <vector>

#include "engine/loop/engine.h"
#include "engine/scene/component.h"

namespace engine {

/// Calls the hooks of running components, in the order in which they were enabled.
class ComponentLoop final : public Module {
 public:
  ComponentLoop();

  /// Lists a component that has just been enabled. It drops out by itself.
  void Add(Component& component);

 private:
  struct HookList {
    Component::Hook hook;
    void (Component::*call)();
    std::vector<Ref<Component>> components;
  };

  void Run(HookList& list);
  void StartThenRun(HookList& list);
  template <class... Args>
  void Notify(void (Component::*hook)(Args...), Args... args);

  HookList start_{Component::kStart, &Component::OnStart};
  HookList fixedUpdate_{Component::kFixedUpdate, &Component::OnFixedUpdate};
  HookList update_{Component::kUpdate, &Component::OnUpdate};
  HookList lateUpdate_{Component::kLateUpdate, &Component::OnLateUpdate};
};

}  // namespace engine
