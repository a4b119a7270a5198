/*
 * Registers the engine's tasks and variable types under the names that tree files use. Variable
 * types are kept in a list that is searched in both directions: from name to factory when a
 * declaration is read, and from type to name for messages.
 */
#include "engine/behaviour/behaviour_catalog.h"

#include "engine/behaviour/tasks/composites.h"
#include "engine/behaviour/tasks/decorators.h"
#include "engine/behaviour/tasks/scene_tasks.h"
#include "engine/behaviour/tasks/value_tasks.h"

namespace engine {

BehaviourCatalog::BehaviourCatalog() {
  Add<tasks::Sequence, tasks::Selector, tasks::Parallel>();
  Add<tasks::Repeat, tasks::Inverter, tasks::AlwaysSucceed>();
  Add<tasks::SetBool, tasks::CompareBool, tasks::SetInt, tasks::CompareInt, tasks::ObjectIsSet>();
  Add<tasks::Wait, tasks::Idle, tasks::FaceTarget, tasks::PlayState>();

  // These names are part of the file format: changing one breaks the trees that declare variables
  // with it.
  AddVariableType<bool>("bool");
  AddVariableType<int>("int");
  AddVariableType<float>("float");
  AddVariableType<std::string>("text");
  AddVariableType<Vec3>("point");
  AddVariableType<std::vector<Vec3>>("points");
  AddVariableType<Ref<SceneObject>>("object");
}

std::shared_ptr<Variable> BehaviourCatalog::MakeVariable(std::string_view typeName) const {
  // The first match wins, so a later type registered under a name already taken is not reached by
  // that name.
  const auto found = std::ranges::find(variableTypes_, typeName, &VariableType::name);
  return found == variableTypes_.end() ? nullptr : found->make();
}

std::string BehaviourCatalog::NameOf(const std::type_info& type) const {
  for (const VariableType& each : variableTypes_) {
    if (*each.id == type) return each.name;
  }
  // A type that was never registered still gets a readable name.
  return TypeName(type);
}

}  // namespace engine
