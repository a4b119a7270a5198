#pragma once

#include "core/events/priority_event.h"
#include "model/store/abstract_shared_model.h"

namespace zavudu {

/// What a field's change event carries.
template <class Model, class T>
struct ChangedArgs {
  T newValue;
  T oldValue;
  Model& sender;
};

template <class Model, class T>
class ModelField final : public ModelFieldBase {
 public:
  ModelField(AbstractSharedModel& owner, int32_t id, std::string_view name)
      : ModelFieldBase(owner, id, name, T{}) {}

  const T& Get() const { return std::get<T>(Value()); }
  void Raise(const ModelValue& newValue, const ModelValue& oldValue) override {
    changed.Invoke({std::get<T>(newValue), std::get<T>(oldValue), static_cast<Model&>(owner_)});
  }

  PriorityEvent<ChangedArgs<Model, T>> changed;
};

/// Declares a field with its id, which is unique among all types and never reused. It gives the
/// model `Name()`, `SetName(value)` and `NameChangedEvent()`, and puts the field into recording,
/// messages, equality, printing and the save.
#define MODEL_FIELD(id, Type, Name)                                                            \
  const Type& Name() const { return Name##Field.Get(); }                                       \
  void Set##Name(Type value) { Name##Field.SetValue(std::move(value)); }                       \
  PriorityEvent<ChangedArgs<Self, Type>>& Name##ChangedEvent() { return Name##Field.changed; } \
  ModelField<Self, Type> Name##Field { *this, id, #Name }

/// Base of a type that the store holds exactly one of. `Model` declares `ModelType kType`.
template <class Model>
class SharedModelNode : public AbstractSharedModel {
 public:
  static constexpr bool kKeyed = false;
  SharedModelNode() : AbstractSharedModel(Model::kType, std::nullopt) {}

 protected:
  using Self = Model;
};

/// Base of a type whose entries the store holds by key, usually a row's id in decimal.
template <class Model>
class BaseSharedModel : public AbstractSharedModel {
 public:
  static constexpr bool kKeyed = true;
  explicit BaseSharedModel(std::string id) : AbstractSharedModel(Model::kType, std::move(id)) {}

  const std::string& Id() const { return *Key(); }

 protected:
  using Self = Model;
};

}  // namespace zavudu
