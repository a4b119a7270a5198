#include "devtools/console/debug_method_caller.h"

#include <algorithm>

#include "core/context/context.h"
#include "core/developer/debug_method.h"
#include "core/registry/assembly_scanner.h"

namespace zavudu {
namespace {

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
  IAssemblyScanner& scanner = *environment_.context->assemblyScanner;
  const ParameterControllerMap inputs = InputsOf(scanner.Types());
  ScannerArgs args;
  scanner.TrySetEditorNextCall(true);
  scanner.GetMethodsWithAttribute<DebugMethodAttribute>(args);
  for (const auto& method : args.methods) {
    if (!method) continue;
    methods_.push_back(std::make_unique<DebugMethodController>(
        environment_, inputs, std::static_pointer_cast<const DebugMethod>(method)));
  }
  scanner.TrySetEditorNextCall(true);
  scanner.GetMethodsWithAttribute<DebugMethodArgumentsAttribute>(args);
  for (const auto& provider : args.methods) {
    if (provider)
      argumentMethods_.push_back(std::static_pointer_cast<const DebugArgumentsProvider>(provider));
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
