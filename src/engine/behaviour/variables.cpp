/*
 * Keeps variables by name and turns an authored "@name" into the variable it stands for. A field
 * loader calls `ResolveBinding` first and reads a constant only when that answers null.
 */
#include "engine/behaviour/variables.h"

#include <fmt/format.h>

#include "engine/behaviour/behaviour_catalog.h"

namespace engine {

std::shared_ptr<Variable> VariableScope::FindAny(std::string_view name) const {
  const auto found = variables_.find(name);
  return found == variables_.end() ? nullptr : found->second;
}

// A repeated name replaces the map's entry, but handles bound earlier keep the old variable.
void VariableScope::Add(std::string name, std::shared_ptr<Variable> variable) {
  variables_[std::move(name)] = std::move(variable);
}

std::shared_ptr<Variable> detail::ResolveBinding(const DataNode& node, const LoadContext& context,
                                                 const std::type_info& type) {
  if (!node.IsText() || !node.AsText().starts_with('@')) return nullptr;
  const std::string name = node.AsText().substr(1);
  const auto variable = context.variables ? context.variables->FindAny(name) : nullptr;
  if (!variable) node.Fail(fmt::format("unknown variable \"{}\"", name));
  // The types must match exactly, since the caller then uses an unchecked `static_pointer_cast`.
  if (variable->Type() != type) {
    const BehaviourCatalog& catalog = Get<BehaviourCatalog>();
    node.Fail(fmt::format("the variable \"{}\" is of type {}, but {} is needed", name,
                          catalog.NameOf(variable->Type()), catalog.NameOf(type)));
  }
  return variable;
}

}  // namespace engine
