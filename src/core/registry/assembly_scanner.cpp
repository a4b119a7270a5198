#include "core/registry/assembly_scanner.h"

#include <atomic>
#include <mutex>
#include <stdexcept>

#include "core/developer/debug_method.h"
#include "core/log/log.h"
#include "foundation/text/format.h"

namespace zavudu {

void IAssemblyScanner::FillMethods(const std::type_info& marker, ScannerArgs& args) const {
  args.methods = Bearing(marker);
  if (args.callback) args.callback(args);
}

std::vector<std::shared_ptr<const DebugMember>> IAssemblyScanner::Bearing(
    const std::type_info& marker) const {
  if (marker == typeid(DebugMethodAttribute))
    return {types_.Methods().begin(), types_.Methods().end()};
  if (marker == typeid(DebugMethodArgumentsAttribute))
    return {types_.Providers().begin(), types_.Providers().end()};
  return {};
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
  return Types().AllOf(base);
}

TypeList DynamicAssemblyScanner::TypesFor(const std::type_info& base) const {
  GetAllTypes(base);
  includeEditor = false;
  return Types().TypesOf(base);
}

TypeList DynamicAssemblyScanner::Strict(const std::type_info& base) const {
  const auto all = GetAllTypes(base);
  const TypeList types(all.begin(), all.end());
  for (const RegisteredType& type : types) {
    if (std::ranges::count(types, type.key, &RegisteredType::key) > 1) {
      throw std::logic_error(Format("Two types of {0} have the key {1}", base, type.key));
    }
  }
  for (const RegisteredType& type : types) {
    if (type.keyed == types.front().get().keyed) continue;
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
  includeEditor = false;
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

void DynamicAssemblyScanner::FillMethods(const std::type_info& marker, ScannerArgs& args) const {
  if (args.sync) return ScanMethods(marker, args);
  scans_.Start([this, &marker, request = args]() mutable {
    try {
      ScanMethods(marker, request);
    } catch (const std::exception& error) {
      Log::Exception(error);
    }
  });
}

// Each registered declaring type is one unit of work; its members that bear `marker` are what
// a worker finds, in no particular order.
void DynamicAssemblyScanner::ScanMethods(const std::type_info& marker, ScannerArgs& args) const {
  std::vector<std::string> types;
  for (const auto& members :
       {Bearing(typeid(DebugMethodAttribute)), Bearing(typeid(DebugMethodArgumentsAttribute))}) {
    for (const auto& member : members) {
      if (member && std::ranges::find(types, member->typeName) == types.end())
        types.push_back(member->typeName);
    }
  }
  const auto bearing = Bearing(marker);
  std::mutex mutex;
  std::vector<std::shared_ptr<const DebugMember>> found;
  std::atomic<int> scanned = 0;
  const float total = static_cast<float>(types.size());
  ForEachInParallel(types.size(), [&](std::size_t i) {
    for (const auto& member : bearing) {
      if (!member || member->typeName != types[i]) continue;
      const std::lock_guard lock(mutex);
      found.push_back(member);
    }
    const int done = ++scanned;
    if (!args.sync && args.progressHandler) args.progressHandler(static_cast<float>(done) / total);
  });
  includeEditor = false;
  args.methods = std::move(found);
  if (args.callback) args.callback(args);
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
