#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/events/subscription.h"

namespace zavudu {

/// Thrown to the raiser of a priority event whose raise grows or nests without end.
class StackOverflowError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The sorted subscriptions of a `PriorityEvent` and the walk over them. A copy starts empty.
class PriorityEventCollection {
 public:
  /// How many steps a raise may take beyond its first subscriptions, and how deep raises may nest.
  static constexpr int maxNewIterations = 256;

  PriorityEventCollection() = default;
  PriorityEventCollection(const PriorityEventCollection&) {}
  PriorityEventCollection(PriorityEventCollection&&) noexcept = default;
  PriorityEventCollection& operator=(const PriorityEventCollection&) { return *this; }
  PriorityEventCollection& operator=(PriorityEventCollection&&) noexcept = default;

  /// The subscriptions that are still live, in list order.
  std::vector<Subscription> GetSubscriptions() const;
  /// Reports a "RUNTIME_WARNING" for each live subscription.
  void CheckSubscriptions() const;

  void Unsubscribe(const Subscription& subscription);
  /// Ends every subscription, also for a raise in progress. The event can be used again.
  void Dispose();
  void Clear() { Dispose(); }

  /// The message of the overflow error. Must outlive the event.
  const char* debugName = "";

 protected:
  using Call = void (*)(BaseEventSubscription& entry, const void* payload);
  using Test = bool (*)(const BaseEventSubscription& entry, const void* handler);

  /// Throws `std::invalid_argument` for a subscription without a handler.
  Subscription Add(std::shared_ptr<BaseEventSubscription> entry, int sort, bool onlyFreshInvoke);
  /// With a payload, a step that skips a subscription costs budget too.
  void Iterate(Call call, const void* payload);
  void IterateAndRemove(Test matches, const void* handler);

 private:
  struct List;

  /// Shared with the raises in progress, so that a handler may destroy the event.
  std::shared_ptr<List> list_;
};

}  // namespace zavudu
