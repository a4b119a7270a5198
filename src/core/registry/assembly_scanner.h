#pragma once

#include <memory>
#include <string>

#include "core/registry/type_registry.h"
#include "foundation/collections/ordered_map.h"

namespace zavudu {

/// The type registry as a context carries it. Both kinds answer from a `TypeRegistry`.
class IAssemblyScanner {
 public:
  explicit IAssemblyScanner(TypeRegistry types = {}) : types_(std::move(types)) {}
  virtual ~IAssemblyScanner() = default;

  /// Asks for editor-only types in the next answer; says whether this kind could list any.
  virtual bool TrySetEditorNextCall(bool enabled) = 0;

  /// The implementations of `Base` by key, in the registry's order; empty for an unknown base.
  template <class Base>
  OrderedMap<std::string, TypeDescriptor<Base>> GetTypesMapByNameSafe() const {
    OrderedMap<std::string, TypeDescriptor<Base>> map;
    for (const RegisteredType& type : types_.TypesOf(typeid(Base))) map.Set(type.key, {type});
    return map;
  }

  /// The list itself, with the developer switches and methods.
  const TypeRegistry& Types() const { return types_; }
  TypeRegistry& Types() { return types_; }

 private:
  TypeRegistry types_;
};

/// The registry of every shipped build, made by start-up.
class CachedAssemblyScanner final : public IAssemblyScanner {
 public:
  using IAssemblyScanner::IAssemblyScanner;
  bool TrySetEditorNextCall(bool) override { return false; }
};

/// What a root context falls back on when it is given no registry.
class DynamicAssemblyScanner final : public IAssemblyScanner {
 public:
  using IAssemblyScanner::IAssemblyScanner;
  bool TrySetEditorNextCall(bool) override { return true; }
};

}  // namespace zavudu
