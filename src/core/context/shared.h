#pragma once

#include <concepts>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/context/service_type.h"

namespace zavudu {

class Context;

/// The services of one context, at most one of each type. A service is a `Tracked` class with a
/// default constructor; it may also stand under aliases, its interfaces or bases. One that is an
/// `IContextInstance` is initialised once it can be found, and an exception from that reaches
/// whoever asked. Conflicts throw `std::logic_error`.
class Shared {
 public:
  /// Holds each service type to one context at a time. On in every build but the release.
  static inline bool strict = false;

  explicit Shared(Context& context) : context_(context) {}
  ~Shared();
  Shared(const Shared&) = delete;
  Shared& operator=(const Shared&) = delete;

  bool Strict() const;

  /// Never creates; empty on a miss.
  template <class T>
  Ref<T> TryGet() const {
    return dynamic_cast<T*>(TryGet(typeid(T)));
  }
  Tracked* TryGet(const std::type_info& type) const;

  /// Creates the service on a miss. For an interface that is reported and the answer is empty.
  template <class T>
  Ref<T> Get() {
    return dynamic_cast<T*>(Get(ServiceType::Of<T>()));
  }
  Tracked* Get(const ServiceType& service);

  /// Creates the service; a second call only warns and answers the first.
  template <std::derived_from<Tracked> T>
  requires std::is_default_constructible_v<T> Ref<T> Add() {
    return dynamic_cast<T*>(Add(ServiceType::Of<T>()));
  }
  /// `fits` tells whether an instance may stand under `alias`; when it may not, nothing is added
  /// or bound and `std::logic_error` is thrown.
  Tracked* Add(const ServiceType& service, const std::type_info* alias = nullptr,
               bool (*fits)(const Tracked&) = nullptr);

  /// Creates the service unless it is there, and makes `Alias` find it too.
  template <std::derived_from<Tracked> T, class Alias>
  requires std::derived_from<T, Alias> && std::is_default_constructible_v<T> Ref<T> AddAlias() {
    return dynamic_cast<T*>(Add(ServiceType::Of<T>(), &typeid(Alias)));
  }
  /// The same for a class out of the type registry.
  template <class Alias>
  Ref<Alias> AddAlias(const ServiceType& service) {
    constexpr auto fits = [](const Tracked& instance) {
      return dynamic_cast<const Alias*>(&instance) != nullptr;
    };
    return dynamic_cast<Alias*>(Add(service, &typeid(Alias), fits));
  }

  /// Takes the service out under all its keys, disposes it and retires it. Nothing on a miss.
  template <class T>
  void Remove() {
    RemoveService(TryGet(typeid(T)));
  }
  void RemoveService(const Tracked* instance);

  /// Removes only this key.
  template <class T>
  void RemoveAlias() {
    services_.erase(typeid(T));
  }

  /// Hides all services, disposes them in the order of registration, and only then retires them.
  /// A failing disposal is reported and the rest go on.
  void Dispose();

 private:
  struct Owned {
    std::unique_ptr<Tracked> instance;
    /// Counted by the strict check.
    bool claimed;
  };

  void BindAlias(const std::type_info& alias, Tracked* instance);
  void RefuseAlias(const std::type_info& type, const std::type_info& alias);
  static void Unclaim(Owned& service);
  static void DisposeService(Owned& service);

  Context& context_;
  std::unordered_map<std::type_index, Tracked*> services_;
  std::vector<Owned> instances_;
};

}  // namespace zavudu
