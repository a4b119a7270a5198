#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/type_name.h"

namespace engine {

/// The kinds of `Base` that data may name, each under its class's name.
template <class Base>
class TypeCatalog {
 public:
  using Factory = std::unique_ptr<Base> (*)();

  template <class T>
  static std::unique_ptr<Base> Make() {
    return std::make_unique<T>();
  }

  template <class... Types>
  void Add() {
    (factories_.emplace(TypeName<Types>(), &Make<Types>), ...);
  }

  /// Null for an unknown name.
  Factory Find(std::string_view name) const {
    const auto found = factories_.find(name);
    return found == factories_.end() ? nullptr : found->second;
  }

 private:
  std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace engine
