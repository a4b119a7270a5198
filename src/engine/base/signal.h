#pragma once

#include <memory>
#include <vector>

#include "engine/base/console.h"
#include "engine/base/delegate.h"

namespace engine {

/// The engine's plain notification: listeners are called in the order added, until they are removed
/// or their owner is gone. A listener may add or remove listeners, or destroy the signal; one added
/// during a raise first hears the next. An exception from a listener is logged and the rest still
/// run. Raising allocates nothing. A copy starts with no listeners.
template <class... Args>
class Signal {
 public:
  using Listener = Delegate<void(Args...)>;

  Signal() = default;
  Signal(const Signal&) {}
  Signal& operator=(const Signal&) { return *this; }

  void Add(Listener listener) {
    if (!state_) state_ = std::make_shared<State>();
    state_->DropDead();
    state_->listeners.push_back(std::move(listener));
  }
  template <class Owner, class Code>
  void Add(const Owner& owner, Code code) {
    Add(Listener(owner, std::move(code)));
  }

  void Remove(const Listener& listener) {
    RemoveIf([&](const Listener& other) { return other == listener; });
  }
  template <class Owner, class Code>
  void Remove(const Owner& owner, Code code) {
    Remove(Listener(owner, code));
  }
  void RemoveOwnedBy(const Tracked& owner) {
    RemoveIf([&](const Listener& listener) { return listener.IsOwnedBy(owner); });
  }
  void Clear() {
    RemoveIf([](const Listener&) { return true; });
  }

  void Raise(Args... args) const {
    const std::shared_ptr<State> state = state_;
    if (!state) return;
    ++state->raising;
    for (size_t i = 0, count = state->listeners.size(); i < count; ++i) {
      Guarded([&] { state->listeners[i](args...); });
    }
    --state->raising;
  }

 private:
  struct State {
    void DropDead() {
      if (raising == 0) std::erase_if(listeners, [](const Listener& each) { return !each; });
    }

    std::vector<Listener> listeners;
    int raising = 0;
  };

  template <class Predicate>
  void RemoveIf(Predicate matches) {
    if (!state_) return;
    for (Listener& listener : state_->listeners) {
      if (matches(listener)) listener = nullptr;
    }
  }

  std::shared_ptr<State> state_;
};

}  // namespace engine
