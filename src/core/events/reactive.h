#pragma once

#include <string>
#include <utility>

#include "core/events/priority_event.h"
#include "core/log/log.h"

namespace zavudu {

/// A value that announces its changes, judged by `==`: first to the handlers that take the value,
/// then to the plain ones.
template <class T>
class Reactive {
 public:
  using ValueHandler = typename PriorityEvent<T>::Handler;

  Reactive() = default;
  explicit Reactive(T value) : value_(std::move(value)) {}

  const T& Value() const { return value_; }
  const T& Get() const { return value_; }
  operator const T&() const { return value_; }
  /// The value before the last change.
  const T& PreviousValue() const { return previousValue_; }

  void Set(T value) {
    if (value == value_) return;
    previousValue_ = std::exchange(value_, value);
    changedT_.Invoke(value);
    changed_.Invoke();
    if (log)
      Log::Info("{0} changed to {1}", debugName.empty() ? TypeName<Reactive>() : debugName, value);
  }

  /// Subscribes and, unless `disableInvocationOnSubscription` is set, calls the handler at once.
  Subscription SubscribeChanged(const Action& handler) {
    Subscription subscription = changed_.Subscribe(handler);
    if (!disableInvocationOnSubscription) handler();
    return subscription;
  }
  template <class Owner, HandlerCode Code>
  Subscription SubscribeChanged(const Owner& owner, Code code) {
    return SubscribeChanged(Action(owner, std::move(code)));
  }

  /// The same for a handler that takes the value.
  Subscription SubscribeChangedValue(const ValueHandler& handler) {
    Subscription subscription = changedT_.Subscribe(handler);
    if (!disableInvocationOnSubscription) handler(value_);
    return subscription;
  }
  template <class Owner, HandlerCode Code>
  Subscription SubscribeChangedValue(const Owner& owner, Code code) {
    return SubscribeChangedValue(ValueHandler(owner, std::move(code)));
  }

  /// The events themselves: to unsubscribe, or to subscribe with a sort and no first call.
  PriorityEvent<>& ChangedEvent() { return changed_; }
  PriorityEvent<T>& ChangedValuedEvent() { return changedT_; }

  /// Ends every subscription.
  void Dispose() {
    changedT_.Dispose();
    changed_.Dispose();
  }

  std::string ToString() const { return ToText(value_); }

  bool disableInvocationOnSubscription = false;
  /// Logs every change under `debugName`.
  bool log = false;
  std::string debugName;

 private:
  T value_{};
  T previousValue_{};
  PriorityEvent<> changed_;
  PriorityEvent<T> changedT_;
};

template <class T>
using ReactiveEquatable = Reactive<T>;

/// A reference that announces when it points to another object. `Pointer` is a `Ref` or a
/// `std::shared_ptr`.
template <class T, class Pointer = Ref<T>>
class ReactiveObject : public Reactive<Pointer> {
 public:
  bool HasValue() const { return static_cast<bool>(this->Value()); }
  std::string ToString() const {
    return HasValue() ? ToText(this->Value()) : "null (" + TypeName<T>() + ")";
  }
};

}  // namespace zavudu
