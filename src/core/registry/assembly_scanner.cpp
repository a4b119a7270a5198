#include "core/registry/assembly_scanner.h"

#include <stdexcept>

#include "core/developer/debug_method.h"
#include "core/log/log.h"
#include "foundation/text/format.h"

namespace zavudu {

void IAssemblyScanner::FillMethods(const std::type_info& marker, ScannerArgs& args) const {
  args.methods.clear();
  if (marker == typeid(DebugMethodAttribute)) {
    args.methods.assign(types_.Methods().begin(), types_.Methods().end());
  } else if (marker == typeid(DebugMethodArgumentsAttribute)) {
    args.methods.assign(types_.Providers().begin(), types_.Providers().end());
  }
  if (args.callback) args.callback(args);
}

bool DynamicAssemblyScanner::TrySetEditorNextCall(bool enabled) {
  includeEditor = enabled;
  return true;
}

std::span<const RegisteredType> DynamicAssemblyScanner::GetAllTypes(
    const std::type_info& base) const {
  if (!Types().IsListed(base) && !includeEditor && !includeLinkedAssemblies) {
    throw std::runtime_error(
        Format("Type {0} is not marked as cached! Kindly add {1} to {2} please! Thank you!", base,
               "CachedTypeAttribute", base));
  }
  return Types().TypesOf(base);
}

std::span<const RegisteredType> DynamicAssemblyScanner::TypesFor(const std::type_info& base) const {
  const auto types = GetAllTypes(base);
  includeEditor = false;
  return types;
}

std::span<const RegisteredType> DynamicAssemblyScanner::Strict(const std::type_info& base) const {
  const auto types = TypesFor(base);
  for (const RegisteredType& type : types) {
    if (type.keyed == types.front().keyed) continue;
    if (type.keyed) {
      Log::Error(
          "Unexpected IdAttribute for type {0}. Kindly check that all types of {1} has or has not "
          "an IdAttribute defined please! Thank you!",
          type.Name(), base);
    } else {
      Log::Error(
          "Unable to get Id from type {0}. Kindly add IdAttribute to your class please! Thank you!",
          type.Name());
    }
  }
  return types;
}

std::vector<const RegisteredType*> DynamicAssemblyScanner::WithIds(
    const std::type_info& base) const {
  std::vector<const RegisteredType*> types;
  for (const RegisteredType& type : GetAllTypes(base)) {
    if (int32_t id; TryGetId(type, id)) {
      types.push_back(&type);
    } else {
      Log::Error("Unable to get Id from type {0}. Kindly add {1} to your class please! Thank you!",
                 type.Name(), "IdAttribute");
    }
  }
  return types;
}

bool DynamicAssemblyScanner::TryGetId(const RegisteredType& type, int32_t& id) {
  id = type.id.value_or(-1);
  return type.id.has_value();
}

std::shared_ptr<IAssemblyScanner> AssemblyScannerHolder::GetScanner(
    const AssemblyScannerHolder* holder, TypeRegistry (*makeFallback)()) {
  if (holder && holder->Enabled() && holder->scanner && holder->scanner->Enabled())
    return holder->scanner;
  return std::make_shared<DynamicAssemblyScanner>(makeFallback());
}

}  // namespace zavudu
