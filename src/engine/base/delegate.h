#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/base/ref.h"

namespace engine {
namespace detail {

/// What all delegates share: the owner's lifetime and a counted pointer to the bound code.
class DelegateBase {
 public:
  DelegateBase() = default;
  DelegateBase(const DelegateBase& other);
  DelegateBase(DelegateBase&& other) noexcept;
  DelegateBase& operator=(DelegateBase other) noexcept;
  ~DelegateBase();

  /// False when empty, or when the owner is gone.
  explicit operator bool() const { return target_ && (owner_.IsEmpty() || owner_.IsAlive()); }
  bool IsOwnedBy(const Tracked& owner) const { return owner_ == Lifetime(owner); }

  /// For naming the callback: the entry of the bound function or method, resolved for a virtual
  /// one; null when empty, when the owner is gone, or for a lambda.
  const void* Entry() const { return *this ? target_->Entry() : nullptr; }
  /// The owner's type as it was bound; null without an owner.
  const std::type_info* OwnerType() const { return target_ ? target_->OwnerType() : nullptr; }

 protected:
  struct Target {
    virtual ~Target() = default;
    /// Remembers which method or function is bound; a lambda has no such identity.
    void SetIdentity(const void* pointer, size_t size);
    virtual const void* Entry() const = 0;
    virtual const std::type_info* OwnerType() const = 0;

    std::atomic<int> holders = 1;
    std::byte identity[2 * sizeof(void*)] = {};
    bool hasIdentity = false;
  };

  DelegateBase(Lifetime owner, Target* target) : owner_(std::move(owner)), target_(target) {}
  bool Equals(const DelegateBase& other) const;

  Lifetime owner_;
  Target* target_ = nullptr;
};

#if defined(__clang__)
/// The function that `(object->*method)()` would call, read from the member pointer's two words
/// as the Itanium C++ ABI lays them out (clang lacks g++'s bound-member extension).
template <class Object, class Method>
const void* MethodEntry(Object* object, Method method) {
  struct {
    uintptr_t pointer;
    ptrdiff_t adjust;
  } raw;
  static_assert(sizeof(Method) == sizeof(raw));
  std::memcpy(&raw, &method, sizeof(raw));
#if defined(__aarch64__) || defined(__arm__)
  const bool isVirtual = raw.adjust & 1;
  const ptrdiff_t adjust = raw.adjust >> 1;
  const uintptr_t slot = raw.pointer;
#else
  const bool isVirtual = raw.pointer & 1;
  const ptrdiff_t adjust = raw.adjust;
  const uintptr_t slot = raw.pointer - 1;
#endif
  if (!isVirtual) return reinterpret_cast<const void*>(raw.pointer);
  const char* self = reinterpret_cast<const char*>(object) + adjust;
  const char* table = *reinterpret_cast<const char* const*>(self);
  return *reinterpret_cast<const void* const*>(table + slot);
}
#else
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
/// The function that `(object->*method)()` would call, through g++'s bound-member extension.
template <class Object, class Method>
const void* MethodEntry(Object* object, Method method) {
  return reinterpret_cast<const void*>(object->*method);
}
#pragma GCC diagnostic pop
#endif

}  // namespace detail

template <class Signature = void()>
class Delegate;

/// A callback that names its owner: `{this, &Self::Method}` or `{this, [this] { ... }}`. Calling it
/// does nothing, and gives a default result, when it is empty or its owner is gone. The method or
/// lambda takes either all the arguments or none. Copies allocate nothing, and the callback may
/// replace or destroy the delegate that is calling it.
template <class Result, class... Args>
class Delegate<Result(Args...)> : public detail::DelegateBase {
 public:
  Delegate() = default;
  Delegate(std::nullptr_t) {}

  /// `owner` points to a `Tracked` object, or to an interface of one.
  template <class Owner, class Code>
  requires std::is_class_v<Owner> Delegate(Owner* owner, Code code)
      : DelegateBase(detail::LifetimeOf(owner), owner ? Bind(owner, std::move(code)) : nullptr) {}
  template <class Owner, class Code>
  Delegate(const Ref<Owner>& owner, Code code) : Delegate(owner.Get(), std::move(code)) {}

  /// A free function, or a lambda that captures nothing, needs no owner.
  template <class Code>
  requires(std::is_function_v<std::remove_pointer_t<Code>> ||
           (std::is_empty_v<Code> &&
            (std::is_invocable_v<Code, Args...> || std::is_invocable_v<Code>))) Delegate(Code code)
      : DelegateBase({}, Bind(static_cast<Tracked*>(nullptr), code)) {}

  /// For a lambda that owns all it captures: values, shared pointers, `Ref`s, other delegates.
  template <class Code>
  static Delegate Unowned(Code code) {
    Delegate delegate;
    delegate.target_ = Bind(static_cast<Tracked*>(nullptr), std::move(code));
    return delegate;
  }

  Result operator()(Args... args) const {
    if (!*this) return Result();
    const DelegateBase keepAlive = *this;
    return static_cast<Callable*>(target_)->Call(std::forward<Args>(args)...);
  }

  /// Equal by owner and method. A lambda equals only the copies of its delegate.
  bool operator==(const Delegate& other) const { return Equals(other); }

 private:
  struct Callable : Target {
    virtual Result Call(Args... args) = 0;
  };

  template <class Owner, class Code>
  struct Bound final : Callable {
    Bound(Owner* owner, Code&& code) : owner(owner), code(std::move(code)) {}

    Result Call([[maybe_unused]] Args... args) override {
      if constexpr (!std::is_member_function_pointer_v<Code>) {
        if constexpr (requires { code(static_cast<Args&&>(args)...); }) {
          return static_cast<Result>(code(static_cast<Args&&>(args)...));
        } else {
          return static_cast<Result>(code());
        }
      } else if constexpr (requires { (owner->*code)(static_cast<Args&&>(args)...); }) {
        return static_cast<Result>((owner->*code)(static_cast<Args&&>(args)...));
      } else {
        return static_cast<Result>((owner->*code)());
      }
    }

    const void* Entry() const override {
      if constexpr (std::is_member_function_pointer_v<Code>) {
        return detail::MethodEntry(owner, code);
      } else if constexpr (std::is_pointer_v<Code>) {
        return reinterpret_cast<const void*>(code);
      } else {
        return nullptr;
      }
    }
    const std::type_info* OwnerType() const override { return owner ? &typeid(Owner) : nullptr; }

    Owner* owner;
    Code code;
  };

  template <class Owner, class Code>
  static Target* Bind(Owner* owner, Code code) {
    auto* bound = new Bound<Owner, Code>(owner, std::move(code));
    if constexpr (!std::is_class_v<Code>) bound->SetIdentity(&bound->code, sizeof(Code));
    return bound;
  }
};

using Action = Delegate<void()>;

}  // namespace engine
