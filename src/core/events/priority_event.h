#pragma once

#include <memory>

#include "core/events/priority_event_collection.h"

namespace zavudu {

/// What both forms of `PriorityEvent` share: subscribing and unsubscribing.
template <class... Args>
class BasicPriorityEvent : public PriorityEventCollection {
 public:
  using Handler = Delegate<void(Args...)>;

  /// With `onlyFreshInvoke` a raise that is already in progress does not reach the handler. Throws
  /// `std::invalid_argument` for an empty handler.
  Subscription Subscribe(Handler handler, int sort = 0, bool onlyFreshInvoke = false) {
    return Add(std::make_shared<Entry>(std::move(handler)), sort, onlyFreshInvoke);
  }
  template <class Owner, HandlerCode Code>
  Subscription Subscribe(const Owner& owner, Code code, int sort = 0) {
    return Subscribe(Handler(owner, std::move(code)), sort);
  }

  /// Ends every subscription of an equal handler.
  void Unsubscribe(const Handler& handler) {
    IterateAndRemove(
        [](const BaseEventSubscription& entry, const void* wanted) {
          return static_cast<const Entry&>(entry).action == *static_cast<const Handler*>(wanted);
        },
        &handler);
  }
  template <class Owner, HandlerCode Code>
  void Unsubscribe(const Owner& owner, Code code) {
    Unsubscribe(Handler(owner, code));
  }
  using PriorityEventCollection::Unsubscribe;

 protected:
  using Entry = EventSubscription<Args...>;
};

/// An event whose handlers run by ascending sort, equal ones in the order they subscribed.
/// `PriorityEvent<>` has no payload.
///
/// A handler's exception is reported as "SAFE_INVOKE_ERROR" and the raise goes on. A handler that
/// is added during a raise runs in it. A raise from inside a handler is delivered at once, and the
/// handlers that it reached do not get the outer one any more. A raise allocates nothing; one that
/// grows or nests without end throws `StackOverflowError`.
template <class T = void>
class PriorityEvent : public BasicPriorityEvent<const T&> {
 public:
  void Invoke(const T& payload) {
    const Payload held{payload};
    this->Iterate(
        [](BaseEventSubscription& entry, const void* raised) {
          static_cast<EventSubscription<const T&>&>(entry).action(
              static_cast<const Payload*>(raised)->value);
        },
        &held);
  }

 private:
  /// Carries the reference through `const void*` also when `T` is itself a mutable reference.
  struct Payload {
    const T& value;
  };
};

template <>
class PriorityEvent<void> : public BasicPriorityEvent<> {
 public:
  void Invoke() {
    Iterate([](BaseEventSubscription& entry, const void*) { static_cast<Entry&>(entry).action(); },
            nullptr);
  }

  /// The handler ends after its first call that does not throw.
  Subscription SubscribeOnce(Handler handler, int sort = 0, bool onlyFreshInvoke = false) {
    auto entry = std::make_shared<Entry>(std::move(handler));
    entry->oneShot = true;
    return Add(std::move(entry), sort, onlyFreshInvoke);
  }
};

}  // namespace zavudu
