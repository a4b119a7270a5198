#pragma once

#include "engine/behaviour/behaviour_task.h"
#include "engine/data/type_catalog.h"

namespace engine {

/// The tasks and variable types that trees may name. It starts with the engine's own; the game adds
/// its own with `catalog.Add<A, B>()` and `catalog.AddVariableType<SomeEnum>()`.
class BehaviourCatalog final : public Module, public TypeCatalog<BehaviourTask> {
 public:
  BehaviourCatalog();

  template <class T>
  void AddVariableType(std::string name = TypeName<T>()) {
    variableTypes_.push_back({std::move(name), &typeid(T), []() -> std::shared_ptr<Variable> {
                                return std::make_shared<TypedVariable<T>>();
                              }});
  }

  /// A variable at its type's default; null for an unknown type name.
  std::shared_ptr<Variable> MakeVariable(std::string_view typeName) const;
  /// What trees call a variable type.
  std::string NameOf(const std::type_info& type) const;

 private:
  struct VariableType {
    std::string name;
    const std::type_info* id;
    std::shared_ptr<Variable> (*make)();
  };

  std::vector<VariableType> variableTypes_;
};

}  // namespace engine
