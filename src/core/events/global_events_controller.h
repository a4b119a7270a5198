#pragma once

#include <concepts>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "core/events/priority_event.h"

namespace zavudu {

/// Base of the types that name a bus event. A payload is held in `static inline` fields of the
/// type: the raiser sets them just before raising, and they keep their last value.
struct GlobalEvent {};

/// An event whose every raise is logged.
struct LoggedGlobalEvent : GlobalEvent {};

/// Raised on the root's bus to show or hide the loading screen.
struct LoadingStatusChangedEvent : GlobalEvent {
  static inline bool IsLoading = true;
};

template <class T>
concept BusEvent = std::derived_from<T, GlobalEvent>;

/// A context's bus: one `PriorityEvent<>` for each event type. A raise reaches this bus only.
class GlobalEventsController {
 public:
  /// `autoUnsubscribe` ends the subscription after its first call that does not throw. With
  /// `onlyFreshInvoke` a raise that is already in progress does not reach the handler.
  template <BusEvent T>
  Subscription Subscribe(Action handler, int sort = 0, bool autoUnsubscribe = false,
                         bool onlyFreshInvoke = false) {
    return Subscribe(typeid(T), std::move(handler), sort, autoUnsubscribe, onlyFreshInvoke);
  }
  template <BusEvent T, class Owner, HandlerCode Code>
  Subscription Subscribe(const Owner& owner, Code code, int sort = 0, bool autoUnsubscribe = false,
                         bool onlyFreshInvoke = false) {
    return Subscribe<T>(Action(owner, std::move(code)), sort, autoUnsubscribe, onlyFreshInvoke);
  }

  /// The handler runs once, at the first raise that begins after this call.
  template <BusEvent T>
  Subscription SubscribeNextCall(Action handler) {
    return Subscribe<T>(std::move(handler), 0, true, true);
  }
  template <BusEvent T, class Owner, HandlerCode Code>
  Subscription SubscribeNextCall(const Owner& owner, Code code) {
    return SubscribeNextCall<T>(Action(owner, std::move(code)));
  }

  /// Ends every subscription of an equal handler.
  template <BusEvent T>
  void Unsubscribe(const Action& handler) {
    Unsubscribe(typeid(T), handler);
  }
  template <BusEvent T, class Owner, HandlerCode Code>
  void Unsubscribe(const Owner& owner, Code code) {
    Unsubscribe(typeid(T), Action(owner, code));
  }

  template <BusEvent T>
  void Invoke() {
    Invoke(typeid(T), std::derived_from<T, LoggedGlobalEvent>);
  }

  /// Ends every subscription, also for a raise in progress.
  void Dispose();

 private:
  Subscription Subscribe(const std::type_info& type, Action handler, int sort, bool autoUnsubscribe,
                         bool onlyFreshInvoke);
  void Unsubscribe(const std::type_info& type, const Action& handler);
  void Invoke(const std::type_info& type, bool logged);

  std::unordered_map<std::type_index, PriorityEvent<>> events_;
};

}  // namespace zavudu
