#pragma once

#include <concepts>
#include <memory>
#include <vector>

#include "core/events/subscription.h"
#include "core/ownership.h"

namespace zavudu {

template <class T>
concept Disposable = requires(T& object) {
  object.Dispose();
};

/// Keeps what must end together with an object, and ends it in the order it was added: the common
/// base of contexts, services and `DisposableList`. Adding an empty pointer throws
/// `std::invalid_argument`.
class DisposableOwner : public virtual Tracked {
 public:
  DisposableOwner() = default;
  DisposableOwner(const DisposableOwner&) = delete;
  DisposableOwner& operator=(const DisposableOwner&) = delete;

  Subscription AddDisposable(Subscription subscription);

  /// Takes the object over: it is disposed and then retired.
  template <Disposable T>
  Ref<T> AddDisposable(std::unique_ptr<T> object) {
    const Ref<T> added = object.get();
    Keep({object.get(), &T::Dispose}, std::move(object));
    return added;
  }

  /// Disposes an object that someone else owns, unless it is gone by then.
  template <Disposable T>
  Ref<T> AddDisposable(Ref<T> object) {
    Keep({object, &T::Dispose});
    return object;
  }
  template <Disposable T>
  requires std::is_polymorphic_v<T> Ref<T> AddDisposable(T& object) {
    return AddDisposable(Ref<T>(object));
  }

  /// Shares the object until it has been disposed.
  template <Disposable T>
  std::shared_ptr<T> AddDisposable(std::shared_ptr<T> object) {
    Keep(object ? Action::Unowned([object] { object->Dispose(); }) : nullptr);
    return object;
  }

  /// Runs the action at disposal. A bare lambda has this object as its owner.
  void AddDisposable(Action action) { Keep(std::move(action)); }
  template <std::invocable Code>
  void AddDisposable(Code code) {
    Keep({this, std::move(code)});
  }

  template <class... Items>
  void AddDisposables(Items&&... items) {
    (AddDisposable(std::forward<Items>(items)), ...);
  }

  /// Subscribes a method of this object, or a lambda, to an event and keeps the subscription. A
  /// priority event also takes a sort: `Subscribe(wallet.Changed, &Self::Refresh, -1)`.
  template <class AnyEvent, class Code, std::same_as<int>... Sort>
  Subscription Subscribe(AnyEvent& event, Code code, Sort... sort) {
    return AddDisposable(event.Subscribe(OwnerOf(code), std::move(code), sort...));
  }

 protected:
  /// Disposes what was added since the last call, including what is added meanwhile. An exception
  /// leaves the rest for the next call.
  void DisposeEntries();
  /// Retires the owned objects that have been disposed. A step of its own, so that clean-up code
  /// that runs in between can still use them.
  void RetireDisposed();

 private:
  struct Entry {
    Subscription subscription;
    Action dispose;
    std::unique_ptr<Tracked> owned;
  };

  template <class Method, class Class>
  Class* OwnerOf(Method Class::*) {
    return &dynamic_cast<Class&>(*this);
  }
  DisposableOwner* OwnerOf(const auto&) { return this; }

  void Keep(Action dispose);
  template <class T>
  void Keep(Action dispose, std::unique_ptr<T>&& object) {
    Keep(std::move(dispose));
    entries_.back().owned.reset(&dynamic_cast<Tracked&>(*object));
    static_cast<void>(object.release());
  }
  void Append(Entry entry);

  std::vector<Entry> entries_;
  /// The entries before this one have been disposed.
  size_t next_ = 0;
};

}  // namespace zavudu
