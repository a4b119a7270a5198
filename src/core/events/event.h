#pragma once

#include <memory>
#include <vector>

#include "core/events/safe_invoke.h"
#include "core/events/subscription.h"

namespace zavudu {

/// The part of `Event` that does not depend on its arguments.
class EventBase {
 public:
  EventBase() = default;
  EventBase(const EventBase&) {}
  EventBase(EventBase&&) noexcept = default;
  EventBase& operator=(const EventBase&) { return *this; }
  EventBase& operator=(EventBase&&) noexcept = default;

  bool HasHandlers() const;
  /// Drops every handler.
  void Clear() { handlers_.reset(); }

 protected:
  using Handlers = std::vector<std::shared_ptr<BaseEventSubscription>>;

  Subscription Add(std::shared_ptr<BaseEventSubscription> entry);
  void RemoveAt(size_t index);

  /// Shared with the raises in progress, and copied before a change while there are any.
  std::shared_ptr<Handlers> handlers_;

 private:
  Handlers& Writable();
};

/// A plain event: handlers run in the order they subscribed. A raise calls those that were there
/// when it began, except any whose subscription is disposed or whose owner is gone by their turn.
/// A handler may destroy the event. A copy starts with no handlers.
template <class... Args>
class Event : public EventBase {
 public:
  using Handler = Delegate<void(Args...)>;

  Subscription Subscribe(Handler handler) {
    return Add(std::make_shared<Entry>(std::move(handler)));
  }
  template <class Owner, HandlerCode Code>
  Subscription Subscribe(const Owner& owner, Code code) {
    return Subscribe(Handler(owner, std::move(code)));
  }

  /// Removes the latest subscription of an equal handler, if there is one.
  void Unsubscribe(const Handler& handler) {
    for (size_t i = handlers_ ? handlers_->size() : 0; i-- > 0;) {
      if (HandlerOf(*(*handlers_)[i]) == handler) return RemoveAt(i);
    }
  }
  template <class Owner, HandlerCode Code>
  void Unsubscribe(const Owner& owner, Code code) {
    Unsubscribe(Handler(owner, code));
  }

  /// An exception from a handler ends the raise and reaches the caller.
  void Invoke(Args... args) const {
    if (const auto handlers = handlers_) {
      for (const auto& entry : *handlers) HandlerOf (*entry)(args...);
    }
  }

  /// An exception from a handler is reported, and the others still run.
  void SafeInvoke(Args... args) const {
    if (const auto handlers = handlers_) {
      for (const auto& entry : *handlers) zavudu::SafeInvoke(HandlerOf(*entry), args...);
    }
  }

 private:
  using Entry = EventSubscription<Args...>;

  static const Handler& HandlerOf(const BaseEventSubscription& entry) {
    return static_cast<const Entry&>(entry).action;
  }
};

}  // namespace zavudu
