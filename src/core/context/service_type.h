#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>

#include "core/ownership.h"

namespace zavudu {

/// A base class that lets a service live in several contexts at once under strict checking.
struct MultipleInstancesAttribute {};

/// What a registry needs to know to make a service.
struct ServiceType {
  template <class T>
  static ServiceType Of() {
    ServiceType service{&typeid(T), nullptr, std::is_base_of_v<MultipleInstancesAttribute, T>};
    if constexpr (std::is_base_of_v<Tracked, T> && std::is_default_constructible_v<T>) {
      service.create = []() -> Tracked* { return new T(); };
    }
    return service;
  }

  const std::type_info* type;
  /// The caller owns the result. Null for an interface, and for any other class that is not a
  /// `Tracked` with a default constructor.
  Tracked* (*create)();
  bool multipleInstances;
};

}  // namespace zavudu
