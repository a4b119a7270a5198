#include "devtools/console/debug_method_caller.h"

#include <algorithm>

#include "core/context/context.h"
#include "core/registry/assembly_scanner.h"

namespace zavudu {
namespace {

const TypeRegistry& RegistryOf(const Context& context) { return context.assemblyScanner->Types(); }

ParameterControllerMap InputsOf(const TypeRegistry& registry) {
  return [&registry](std::string_view key) -> std::unique_ptr<DebugArgumentControllerBase> {
    for (const RegisteredType& type : registry.TypesOf(typeid(DebugArgumentControllerBase))) {
      if (type.key == key) return TypeDescriptor<DebugArgumentControllerBase>{type}.Create();
    }
    return nullptr;
  };
}

bool Before(const std::unique_ptr<DebugMethodController>& a,
            const std::unique_ptr<DebugMethodController>& b) {
  if (a->Sort() != b->Sort()) return a->Sort() < b->Sort();
  if (a->typeName != b->typeName) return a->typeName < b->typeName;
  return a->name < b->name;
}

}  // namespace

DebugMethodCaller::DebugMethodCaller(DebugEnvironment environment) : environment_(environment) {
  Enqueue();
  progress_ = 1;
  Progressed.SafeInvoke();
  Link();
  loaded_ = true;
}

void DebugMethodCaller::Enqueue() {
  const TypeRegistry& registry = RegistryOf(*environment_.context);
  const ParameterControllerMap inputs = InputsOf(registry);
  for (const auto& method : registry.Methods()) {
    if (!method) continue;
    methods_.push_back(std::make_unique<DebugMethodController>(environment_, inputs, method));
  }
  for (const auto& provider : registry.Providers()) {
    if (provider) argumentMethods_.push_back(provider);
  }
  std::ranges::stable_sort(methods_, Before);
}

void DebugMethodCaller::Link() {
  entries_.clear();
  for (const auto& controller : methods_) {
    controller->TrimArguments();
    for (const auto& provider : argumentMethods_) {
      if (provider->typeName != controller->typeName) continue;
      if (provider->name.find(controller->name) == std::string::npos) continue;
      controller->AddUserArguments(*provider, *environment_.context);
    }
    entries_.push_back(controller->PlainEntry());
  }
  for (const auto& controller : methods_) controller->AddArgumentsHash(entries_);
}

}  // namespace zavudu
