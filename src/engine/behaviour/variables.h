#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/data/fields.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// One value that tasks and game code share. Its type never changes.
class Variable {
 public:
  virtual ~Variable() = default;
  virtual const std::type_info& Type() const = 0;
  virtual void Load(const DataNode& node, const LoadContext& context) = 0;
  /// `Restore` goes back to the value of the last `Remember`.
  virtual void Remember() = 0;
  virtual void Restore() = 0;
};

template <class T>
class TypedVariable final : public Variable {
 public:
  const std::type_info& Type() const override { return typeid(T); }
  void Load(const DataNode& node, const LoadContext& context) override {
    LoadValue(value, node, context);
  }
  void Remember() override { remembered_ = value; }
  void Restore() override { value = remembered_; }

  T value{};

 private:
  T remembered_{};
};

/// A task's input or output: a constant of its own, or a handle to a variable of the tree. It is
/// authored as the constant or as "@name". Copies of a handle reach the same variable.
template <class T>
class SharedVariable {
 public:
  SharedVariable() = default;
  SharedVariable(T constant) : constant_(std::move(constant)) {}
  explicit SharedVariable(std::shared_ptr<TypedVariable<T>> variable)
      : variable_(std::move(variable)) {}

  const T& Value() const { return variable_ ? variable_->value : constant_; }
  void SetValue(T value) { (variable_ ? variable_->value : constant_) = std::move(value); }
  bool IsBound() const { return variable_ != nullptr; }

 private:
  std::shared_ptr<TypedVariable<T>> variable_;
  T constant_{};
};

using SharedBool = SharedVariable<bool>;
using SharedInt = SharedVariable<int>;
using SharedFloat = SharedVariable<float>;
using SharedText = SharedVariable<std::string>;
using SharedVector3 = SharedVariable<Vec3>;
using SharedVector3List = SharedVariable<std::vector<Vec3>>;
using SharedSceneObject = SharedVariable<Ref<SceneObject>>;

/// Variables by name.
class VariableScope {
 public:
  /// Null when there is none of that name.
  std::shared_ptr<Variable> FindAny(std::string_view name) const;
  void Add(std::string name, std::shared_ptr<Variable> variable);

  /// Not bound, and so at `T`'s default, when there is no variable of that name and type.
  template <class T>
  SharedVariable<T> Find(std::string_view name) const {
    return SharedVariable<T>(std::dynamic_pointer_cast<TypedVariable<T>>(FindAny(name)));
  }
  /// Changes the variable in place; false when there is none of that name and type.
  template <class T>
  bool Set(std::string_view name, T value) {
    SharedVariable<T> variable = Find<T>(name);
    variable.SetValue(std::move(value));
    return variable.IsBound();
  }

 private:
  std::map<std::string, std::shared_ptr<Variable>, std::less<>> variables_;
};

/// The variables that all trees share; a tree lists those that it uses under "globals".
class GlobalVariables final : public Module {
 public:
  /// Makes the variable when no tree has named it yet. Does nothing when it has another type.
  template <class T>
  void Set(std::string_view name, T value) {
    if (!scope_.FindAny(name)) scope_.Add(std::string(name), std::make_shared<TypedVariable<T>>());
    scope_.Set(name, std::move(value));
  }
  /// `T`'s default when there is no such variable.
  template <class T>
  T Value(std::string_view name) const {
    return scope_.Find<T>(name).Value();
  }
  VariableScope& Scope() { return scope_; }

 private:
  VariableScope scope_;
};

namespace detail {
/// The variable that `node` names; null when it is a constant. Throws `DataError` when the
/// variable is unknown or not a `type`.
std::shared_ptr<Variable> ResolveBinding(const DataNode& node, const LoadContext& context,
                                         const std::type_info& type);
}  // namespace detail

template <class T>
struct FieldTraits<SharedVariable<T>> {
  static void Load(SharedVariable<T>& input, const DataNode& node, const LoadContext& context) {
    if (const auto variable = detail::ResolveBinding(node, context, typeid(T))) {
      input = SharedVariable<T>(std::static_pointer_cast<TypedVariable<T>>(variable));
    } else {
      input = SharedVariable<T>(ReadValue<T>(node, context));
    }
  }
};

}  // namespace engine
