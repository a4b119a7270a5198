/*
 * Keeps one priority event per event type and routes each call to it. The first subscription to a
 * type creates its event, while unsubscribing and raising only look the type up. The typed
 * templates of the class all end in these overloads.
 */
#include "core/events/global_events_controller.h"

#include "core/log/log.h"

namespace zavudu {

Subscription GlobalEventsController::Subscribe(const std::type_info& type, Action handler, int sort,
                                               bool autoUnsubscribe, bool onlyFreshInvoke) {
  PriorityEvent<>& event = events_[type];
  event.debugName = TypeName(type).c_str();
  return autoUnsubscribe ? event.SubscribeOnce(std::move(handler), sort, onlyFreshInvoke)
                         : event.Subscribe(std::move(handler), sort, onlyFreshInvoke);
}

void GlobalEventsController::Unsubscribe(const std::type_info& type, const Action& handler) {
  if (const auto found = events_.find(type); found != events_.end()) {
    found->second.Unsubscribe(handler);
  }
}

void GlobalEventsController::Invoke(const std::type_info& type, bool logged) {
  const auto found = events_.find(type);
  const bool known = found != events_.end();
  if (known) found->second.Invoke();
  if (logged) Log::Info("{0} invoked {1}.", type, known ? "and handled" : "but has no subscribers");
}

void GlobalEventsController::Dispose() {
  // The map is emptied before the loop, so a captured object that calls the bus while its handler
  // is dropped cannot change what is being walked.
  for (auto& [type, event] : std::exchange(events_, {})) event.Dispose();
}

}  // namespace zavudu
