#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/context/service_type.h"

namespace zavudu {

/// Chooses which component classes a composed object receives.
struct FilterAttribute {
  /// A 0 in `other` matches anything.
  bool Contains(const FilterAttribute& other) const {
    return (other.id == 0 || other.id == id) && (other.id2 == 0 || other.id2 == id2);
  }

  int id = 0;
  int id2 = 0;
};

/// How a class stands in the registry. Its key is `key`, else `id` in decimal, else its own name.
struct TypeMarks {
  std::string key{};
  std::optional<int> id{};
  /// Its place in lists of instances, ascending.
  int sort = 0;
  std::vector<FilterAttribute> filters{};
};

/// One implementation of a base, as the registry keeps it.
struct RegisteredType {
  /// The class's own name.
  const std::string& Name() const;

  std::string key;
  /// Whether `key` was given as a key or id rather than taken from the name.
  bool keyed = false;
  std::optional<int> id;
  int sort = 0;
  std::vector<FilterAttribute> filters;
  /// The class, for `typeid` comparisons and for `Shared::Add` and `Context::GetSharedObject`.
  ServiceType service{};
  /// A new object, as a pointer to the base that the class is registered under. Null for a class
  /// that is only listed (see `TypeRegistry::List`).
  void* (*create)() = nullptr;

  /// A new object through `create`. Throws `std::logic_error` for a class that is only listed.
  void* Make() const;
};

/// A registered implementation of `Base`.
template <class Base>
struct TypeDescriptor : RegisteredType {
  std::unique_ptr<Base> Create() const { return std::unique_ptr<Base>(static_cast<Base*>(Make())); }
};

}  // namespace zavudu
