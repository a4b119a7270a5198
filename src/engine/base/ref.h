#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

#include "engine/base/tracked.h"

namespace engine {

/// Thrown when an empty or dead `Ref` is used.
class DeadRefError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

namespace detail {

[[noreturn]] void ThrowDeadRef(const std::type_info& pointerType, bool isEmpty);

/// `object` may be an interface whose implementation is the `Tracked` one.
template <class T>
Lifetime LifetimeOf(const T* object) {
  if (!object) return {};
  if constexpr (std::is_convertible_v<const T*, const Tracked*>) {
    return Lifetime(*object);
  } else {
    return Lifetime(dynamic_cast<const Tracked&>(*object));
  }
}

}  // namespace detail

/// A stored reference that may outlive its target: non-owning, false once the target is gone, and
/// throwing `DeadRefError` on `->` or `*` when empty or dead. `T` derives from `Tracked`, or is an
/// interface of something that does; a forward declaration is enough for a member.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(U* object)
      : object_(object), lifetime_(detail::LifetimeOf(object)) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(U& object) : Ref(std::addressof(object)) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other)
      : object_(other.Get()), lifetime_(other.lifetime_) {}

  /// Null when empty or dead.
  T* Get() const { return lifetime_.IsAlive() ? object_ : nullptr; }
  explicit operator bool() const { return lifetime_.IsAlive(); }

  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!lifetime_.IsAlive()) detail::ThrowDeadRef(typeid(T*), lifetime_.IsEmpty());
    return object_;
  }

  void Reset() { *this = Ref(); }

  /// The target as another type; empty when it is not one.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  /// Dead references equal each other and null.
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  template <class U>
  bool operator==(U* other) const {
    return Get() == other;
  }

 private:
  template <class>
  friend class Ref;

  T* object_ = nullptr;
  Lifetime lifetime_;
};

}  // namespace engine
