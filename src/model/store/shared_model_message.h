#pragma once

#include "model/store/abstract_shared_model.h"

namespace zavudu {

class ISharedModelManager;

/// The flat form of one model object, with an optional value for each field: an item of the save,
/// and of a command's change record.
struct SharedModelMessage {
  struct Field {
    /// An absent text counts as no value.
    bool HasValue() const { return isSet && value != ModelValue(ModelText()); }

    int32_t id;
    std::string_view name;
    /// Always of the field's kind; zero while not set.
    ModelValue value;
    bool isSet;
  };

  /// With every field of `model`, and with none of them.
  static SharedModelMessage Read(const AbstractSharedModel& model);
  static SharedModelMessage EmptyFor(const AbstractSharedModel& model);

  /// Throws `std::logic_error` for an id that the type does not have.
  void SetField(int32_t fieldId, ModelValue value);
  /// Finds or adds the object, and sets the fields that have a value.
  void Write(ISharedModelManager& manager) const;

  /// By type and fields, not by `Id`. An absent text equals an empty one.
  bool Equals(const SharedModelMessage& other) const;
  /// "MoneyUpdateMessage".
  std::string ClassName() const;
  /// The `Id` of an entry, else the class name.
  std::string Key() const { return Id.value_or(ClassName()); }
  std::string ToString() const;
  void ToString(TabbedStringBuilder& builder) const;

  const ModelType* type = nullptr;
  ModelText Id;
  /// In the order of their names.
  std::vector<Field> fields;
};

}  // namespace zavudu
