/*
 * Manages an event's handler list, which changes on a private copy while a raise is walking it.
 */
#include "core/events/event.h"

#include <algorithm>

namespace zavudu {
namespace {

bool IsDead(const std::shared_ptr<BaseEventSubscription>& entry) { return entry->Disposed(); }

}  // namespace

bool EventBase::HasHandlers() const {
  return handlers_ && !std::ranges::all_of(*handlers_, IsDead);
}

Subscription EventBase::Add(std::shared_ptr<BaseEventSubscription> entry) {
  Handlers& handlers = Writable();
  // Disposed entries are swept only when someone subscribes, so until then the list may hold dead
  // ones.
  std::erase_if(handlers, IsDead);
  handlers.push_back(entry);
  return Subscription(std::move(entry));
}

void EventBase::RemoveAt(size_t index) {
  Handlers& handlers = Writable();
  handlers.erase(handlers.begin() + static_cast<std::ptrdiff_t>(index));
}

EventBase::Handlers& EventBase::Writable() {
  if (!handlers_) handlers_ = std::make_shared<Handlers>();
  // A raise in progress holds a second reference: the count is 2, the change goes to a copy, and
  // the raise finishes on the old list.
  if (handlers_.use_count() > 1) handlers_ = std::make_shared<Handlers>(*handlers_);
  return *handlers_;
}

}  // namespace zavudu
