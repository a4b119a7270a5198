/*
 * Calls the start and update hooks of components from four lists, one for each hook. Add lists a
 * component when it is enabled, and Run drops it once it has stopped running or no longer wants
 * the hook. `listedHooks_` keeps it from being listed twice.
 */
#include "engine/scene/component_loop.h"

#include "engine/scene/scenes.h"

namespace engine {

ComponentLoop::ComponentLoop() {
  Engine& engine = Engine::Current();
  engine.Phase(FramePhase::FixedUpdate).Add(this, [this] { StartThenRun(fixedUpdate_); });
  engine.Phase(FramePhase::Update).Add(this, [this] { StartThenRun(update_); });
  engine.Phase(FramePhase::LateUpdate).Add(this, [this] { StartThenRun(lateUpdate_); });
  engine.FocusChanged.Add(this, [this](bool focused) { Notify(&Component::OnFocus, focused); });
  engine.PauseChanged.Add(this, [this](bool paused) { Notify(&Component::OnPause, paused); });
  engine.Quitting.Add(this, [this] { Notify(&Component::OnQuit); });
}

void ComponentLoop::Add(Component& component) {
  for (HookList* list : {&start_, &fixedUpdate_, &update_, &lateUpdate_}) {
    // With wanted hooks 14 and listed hooks 2, 14 & ~2 leaves 12, so it joins only the lists for
    // update (4) and late update (8).
    if (!(component.wantedHooks_ & ~component.listedHooks_ & list->hook)) continue;
    component.listedHooks_ |= list->hook;
    list->components.push_back(component);
  }
}

void ComponentLoop::StartThenRun(HookList& list) {
  Run(start_);
  Run(list);
}

void ComponentLoop::Run(HookList& list) {
  // By index: a hook may enable more components.
  for (size_t i = 0; i < list.components.size(); ++i) {
    Component* component = list.components[i].Get();
    if (!component) continue;
    if (!component->running_ || !(component->wantedHooks_ & list.hook)) {
      component->listedHooks_ &= ~list.hook;
      // Emptied rather than erased, so that the indices of the walk hold; the gaps go at the end.
      list.components[i].Reset();
      continue;
    }
    // Cleared before the call, so OnStart is not repeated even if it throws.
    if (list.hook == Component::kStart) component->wantedHooks_ &= ~Component::kStart;
    // A component enabled during this walk has not started yet and is passed over until `start_`
    // has run.
    if (!(component->wantedHooks_ & Component::kStart)) Guarded([&] { (component->*list.call)(); });
  }
  std::erase_if(list.components, [](const Ref<Component>& component) { return !component; });
}

template <class... Args>
void ComponentLoop::Notify(void (Component::*hook)(Args...), Args... args) {
  for (Component* component : FindComponents<Component>()) {
    if (!component->IsGone()) Guarded([&] { (component->*hook)(args...); });
  }
}

}  // namespace engine
