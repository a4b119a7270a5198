/*
 * Turns one developer method into console entries and calls it with their values. The constructor
 * makes a list with one free input for each parameter that has an input, and `AddUserArguments`
 * appends a clone for each value a provider offers. `PlainEntry` and `AddArgumentsHash` make the
 * entries, which point back into this object, so they must not be used after it or the inputs they
 * refer to are gone. `Invoke` gathers an entry's values and calls the method.
 */
#include "devtools/console/debug_method_controller.h"

#include "core/context/context.h"
#include "core/errors/exc.h"
#include "core/errors/exc_map.h"
#include "engine/base/utf8.h"

namespace zavudu {
namespace {

// No channels mean no colour of its own, one or two give opaque black, and a missing fourth makes
// it opaque: {1, 0.5, 0} becomes (1, 0.5, 0, 1).
std::optional<engine::Color> ColorOf(const std::vector<float>& channels) {
  if (channels.empty()) return std::nullopt;
  if (channels.size() < 3) return engine::Color{0, 0, 0, 1};
  return engine::Color{channels[0], channels[1], channels[2],
                       channels.size() > 3 ? channels[3] : 1};
}

}  // namespace

Tracked* FindDebugService(const ServiceType& service, Context* context) {
  if (context) {
    if (Tracked* found = context->TryFindServiceInChildrenDebug(*service.type)) return found;
  }
  if (!Context::root) return nullptr;
  return Context::root->TryFindServiceInChildrenDebug(*service.type);
}

DebugMethodController::DebugMethodController(DebugEnvironment environment,
                                             const ParameterControllerMap& inputs,
                                             std::shared_ptr<const DebugMethod> method)
    : method_(std::move(method)), environment_(environment) {
  guiLabel = method_->returnsText && method_->parameters.empty();
  typeName = method_->typeName;
  name = method_->name;
  color = ColorOf(method_->attribute.color);
  guiName = method_->attribute.name.empty() ? typeName + "." + name : method_->attribute.name;
  for (size_t i = 0; i < method_->parameters.size(); ++i) {
    const DebugMethod::Parameter& parameter = method_->parameters[i];
    std::unique_ptr<DebugArgumentControllerBase> input = inputs(ParameterTypeName(*parameter.type));
    if (!input) continue;
    input->SetEnvironment(environment_);
    input->argumentName = parameter.name;
    input->index = static_cast<int>(i);
    // Parameter "count" of method "Give" in type "Shop" gets the key "Shop.Give.count"; an offered
    // value's input adds the value's name to it.
    input->key = typeName + "." + name + "." + parameter.name;
    arguments.emplace_back().push_back(std::move(input));
  }
}

void DebugMethodController::Invoke(const DebugMethodMeta& entry) {
  try {
    // The search is inside the try block, so a failure to find or add the target is reported like
    // one in the method.
    Tracked* target = FindTarget();
    std::vector<std::any> values;
    for (size_t i = 0; i < arguments.size(); ++i) {
      values.push_back(GetArgumentValue(entry, i, arguments[i]));
    }
    std::string answer = method_->invoke(target, values);
    if (guiLabel) label = std::move(answer);
  } catch (const std::exception& error) {
    Exc::Report(ExcMap::RUNTIME_ERROR, guiName, error);
  }
}

void DebugMethodController::AddUserArguments(const DebugArgumentsProvider& provider,
                                             Context& context) {
  DebugMethodArguments record;
  record.context = &context;
  Tracked* target = nullptr;
  // A provider that needs a target is skipped when none is found; one that needs none is called
  // with null.
  if (provider.target) {
    target = FindDebugService(*provider.target, &context);
    if (!target) return;
  }
  try {
    provider.invoke(target, record);
  } catch (const std::exception&) {
    return;
  }
  // Reached only when the provider succeeded. With several providers the last one to get here
  // decides.
  showUnfiltered = record.showUnfiltered;
  // Offers are matched to the lists by position, and a surplus on either side is ignored.
  for (size_t i = 0; i < arguments.size() && i < record.arguments.size(); ++i) {
    const std::optional<DebugMethodArgument>& offered = record.arguments[i];
    if (!offered || offered->values.empty()) continue;
    ArgumentsList& list = arguments[i];
    const std::string key = list.front()->key;
    // Each offered value has an input of its own, so typing into the free input changes no entry.
    for (const DebugMethodArgumentValue& value : offered->values) {
      std::unique_ptr<DebugArgumentControllerBase> input = list.front()->Clone();
      input->key = key + value.name;
      input->valueName = value.name;
      input->type = offered->type;
      input->TryRead(value.value);
      list.push_back(std::move(input));
    }
  }
}

// Frees the inputs of the offered values, so entries whose `fixedValue` points at one must not be
// used afterwards. The free input made by the constructor stays at the front.
void DebugMethodController::TrimArguments() {
  for (ArgumentsList& list : arguments) list.resize(1);
}

std::unique_ptr<DebugMethodMeta> DebugMethodController::PlainEntry() {
  auto entry = std::make_unique<DebugMethodMeta>();
  entry->controller = this;
  // The tooltip is part of the text, so changing it also changes the key of the favourite.
  entry->hash = engine::ToLower(guiName + Tooltip());
  return entry;
}

void DebugMethodController::AddArgumentsHash(
    std::vector<std::unique_ptr<DebugMethodMeta>>& entries) {
  for (size_t i = 0; i < arguments.size(); ++i) {
    if (arguments[i].size() == 1) continue;
    // Starts behind the free input. Lists of 1, 4 and 3 inputs give three entries, all for the
    // second list; the offers in the third make none.
    for (size_t j = 1; j < arguments[i].size(); ++j) {
      DebugArgumentControllerBase& input = *arguments[i][j];
      auto entry = std::make_unique<DebugMethodMeta>();
      entry->controller = this;
      entry->argumentIndex = static_cast<int>(i);
      entry->fixedValue = &input;
      entry->inputValues.resize(arguments.size());
      entry->hash = engine::ToLower(guiName + input.valueName + input.ValueText());
      entries.push_back(std::move(entry));
    }
    return;
  }
}

void DebugMethodController::RestoreArgumentValues() {
  for (ArgumentsList& list : arguments) {
    for (auto& input : list) input->TryRestore();
  }
}

std::any DebugMethodController::GetArgumentValue(const DebugMethodMeta& entry, size_t i,
                                                 const ArgumentsList& list) {
  DebugArgumentControllerBase& first = *list.front();
  if (entry.IsPlain()) {
    first.TrySave();
    return first.Value();
  }
  // The offered value is passed as it is and not saved; only free inputs are.
  if (static_cast<int>(i) == entry.argumentIndex) return entry.fixedValue->Value();
  // Other entries may have left their value in the shared input, so this entry's own is put back
  // before it is read.
  first.TryRead(entry.inputValues[i]);
  first.TrySave();
  return first.Value();
}

Tracked* DebugMethodController::FindTarget() {
  if (!method_->target) return nullptr;
  // The root context is preferred; the environment's own serves only while there is no root.
  Context* context = Context::root ? Context::root.Get() : environment_.context.Get();
  if (Tracked* found = context->TryFindServiceInChildrenDebug(*method_->target->type)) {
    return found;
  }
  // Unlike `FindDebugService`, a call adds the missing service to the context's shared ones.
  return context->shared.Add(*method_->target);
}

}  // namespace zavudu
