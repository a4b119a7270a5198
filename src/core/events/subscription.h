#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "core/ownership.h"

namespace zavudu {

/// The second half of an `(owner, code)` pair: a method or a lambda.
template <class T>
concept HandlerCode = std::is_member_function_pointer_v<T> || std::is_class_v<T>;

/// One handler's place in an event.
class BaseEventSubscription {
 public:
  virtual ~BaseEventSubscription() = default;

  /// Forgets the handler, and with it whatever it captured.
  virtual void Dispose() = 0;
  /// Also true once the handler's owner is gone.
  virtual bool Disposed() const = 0;

  int Sort = 0;
  /// Has already run in the current raise of a priority event.
  bool Invoked = false;
  /// Ends after its first call that does not throw.
  bool oneShot = false;
};

template <class... Args>
class EventSubscription final : public BaseEventSubscription {
 public:
  explicit EventSubscription(Delegate<void(Args...)> handler) : action(std::move(handler)) {}

  void Dispose() override { action = nullptr; }
  bool Disposed() const override { return !action; }

  Delegate<void(Args...)> action;
};

/// What `Subscribe` answers. `Dispose` ends the delivery, also after the event has been destroyed.
/// Dropping the handle does not: the handler then lasts as long as its owner.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::shared_ptr<BaseEventSubscription> entry) : entry_(std::move(entry)) {}

  void Dispose() const {
    if (entry_) entry_->Dispose();
  }
  /// False when empty or disposed.
  explicit operator bool() const { return entry_ && !entry_->Disposed(); }
  const BaseEventSubscription* Entry() const { return entry_.get(); }

 private:
  std::shared_ptr<BaseEventSubscription> entry_;
};

}  // namespace zavudu
