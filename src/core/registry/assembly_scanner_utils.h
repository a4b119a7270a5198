#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/registry/assembly_scanner.h"

/// Turns the registered implementations of a base into sorted lists and maps by id.
namespace zavudu::AssemblyScannerUtils {
namespace detail {

std::vector<const RegisteredType*> Sorted(const IAssemblyScanner& scanner,
                                          const std::type_info& base);
OrderedMap<int, const RegisteredType*> ById(const IAssemblyScanner& scanner,
                                            const std::type_info& base);
/// Null, after a warning, when the constructor throws or the class is only listed.
void* TryCreate(const RegisteredType& type);

}  // namespace detail

/// By ascending sort, equal ones in the registry's order.
template <class Base>
std::vector<TypeDescriptor<Base>> GetSortedTypes(const IAssemblyScanner& scanner) {
  std::vector<TypeDescriptor<Base>> types;
  for (const RegisteredType* type : detail::Sorted(scanner, typeid(Base))) types.push_back({*type});
  return types;
}

/// One of each, in the order of `GetSortedTypes`. A class whose constructor throws, or that is only
/// listed, is logged and left out.
template <class Base>
std::vector<std::unique_ptr<Base>> CreateInstances(const IAssemblyScanner& scanner) {
  std::vector<std::unique_ptr<Base>> instances;
  for (const RegisteredType* type : detail::Sorted(scanner, typeid(Base))) {
    if (void* made = detail::TryCreate(*type)) instances.emplace_back(static_cast<Base*>(made));
  }
  return instances;
}

/// Only the classes whose key is a number, in the registry's order.
template <class Base>
OrderedMap<int, TypeDescriptor<Base>> GetTypesMap(const IAssemblyScanner& scanner) {
  OrderedMap<int, TypeDescriptor<Base>> types;
  for (const auto& [id, type] : detail::ById(scanner, typeid(Base))) types.Set(id, {*type});
  return types;
}

/// One of each class of `GetTypesMap`; a failing constructor, or a class that is only listed, is
/// logged and left out.
template <class Base>
OrderedMap<int, std::unique_ptr<Base>> CreateInstancesMap(const IAssemblyScanner& scanner) {
  OrderedMap<int, std::unique_ptr<Base>> instances;
  for (const auto& [id, type] : detail::ById(scanner, typeid(Base))) {
    if (void* made = detail::TryCreate(*type)) instances[id].reset(static_cast<Base*>(made));
  }
  return instances;
}

template <class Base>
std::optional<TypeDescriptor<Base>> TryGetType(const IAssemblyScanner& scanner, int id) {
  const auto types = detail::ById(scanner, typeid(Base));
  if (!types.Contains(id)) return std::nullopt;
  return TypeDescriptor<Base>{*types.At(id)};
}

/// A new instance; null for an unknown id.
template <class Base>
std::unique_ptr<Base> TryGetInstance(const IAssemblyScanner& scanner, int id) {
  const auto type = TryGetType<Base>(scanner, id);
  return type ? type->Create() : nullptr;
}

}  // namespace zavudu::AssemblyScannerUtils
