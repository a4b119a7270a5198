#pragma once

#include <concepts>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/data/data_node.h"

namespace engine {

class AssetSource;
class CloneMap;
class SceneObject;
class VariableScope;

/// What a field needs to turn a name into the thing named.
struct LoadContext {
  /// Where asset names are looked up; null means the resources.
  AssetSource* assets = nullptr;
  /// Where paths to scene objects start; null outside a scene or template.
  SceneObject* origin = nullptr;
  /// What a task's inputs can be bound to; null outside a behaviour tree.
  VariableScope* variables = nullptr;
};

/// How a type is authored. A specialisation has
///   static void Load(T& value, const DataNode& node, const LoadContext& context);
/// which throws `DataError`, and, when the type can refer to scene objects,
///   static void Remap(T& value, const CloneMap& map);
/// field_types.h has the common ones.
template <class T>
struct FieldTraits;

template <class T>
void LoadValue(T& value, const DataNode& node, const LoadContext& context = {}) {
  FieldTraits<T>::Load(value, node, context);
}

/// `node` read as a `T`.
template <class T>
T ReadValue(const DataNode& node, const LoadContext& context = {}) {
  T value{};
  LoadValue(value, node, context);
  return value;
}

template <class T>
void RemapValue(T& value, const CloneMap& map) {
  if constexpr (requires { FieldTraits<T>::Remap(value, map); }) FieldTraits<T>::Remap(value, map);
}

/// The authored fields of one object. A type lists them once,
///   void Fields(FieldList& fields) { fields.Add("speed", speed_); }
/// and loading, cloning, patching by name and validation all work from that list.
class FieldList {
 public:
  struct Type {
    const std::type_info& id;
    void (*load)(void* value, const DataNode& node, const LoadContext& context);
    void (*copy)(void* to, const void* from);
    void (*remap)(void* value, const CloneMap& map);
    /// A `Ref` to a scene object or component.
    bool isReference;
  };

  struct Field {
    /// The value when it is exactly a `T`, else null.
    template <class T>
    T* As() const {
      return type->id == typeid(T) ? static_cast<T*>(value) : nullptr;
    }

    std::string_view name;
    void* value;
    const Type* type;
    bool required;
  };

  template <class Owner>
  static FieldList Of(Owner& owner) {
    FieldList fields;
    owner.Fields(fields);
    return fields;
  }

  /// A field that keeps its value when the data leaves it out. `name` must be a literal.
  template <class T>
  void Add(std::string_view name, T& value) {
    fields_.push_back({name, &value, &kTypeOf<T>, false});
  }
  /// A field that the data must give.
  template <class T>
  void Require(std::string_view name, T& value) {
    fields_.push_back({name, &value, &kTypeOf<T>, true});
  }

  /// Null when there is none of that name.
  const Field* Find(std::string_view name) const;
  const std::vector<Field>& All() const { return fields_; }

  /// Sets the fields that the map `node` names. Throws one `DataError` for all its unknown names,
  /// wrong values and missing required fields.
  void Load(const DataNode& node, const LoadContext& context) const;
  /// Takes the values of another object of the same type.
  void CopyFrom(const FieldList& source) const;
  /// Points references into a cloned tree at their copies.
  void Remap(const CloneMap& map) const;

 private:
  template <class T>
  static constexpr Type kTypeOf = {
      typeid(T),
      [](void* value, const DataNode& node, const LoadContext& context) {
        FieldTraits<T>::Load(*static_cast<T*>(value), node, context);
      },
      [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
      [](void* value, const CloneMap& map) { RemapValue(*static_cast<T*>(value), map); },
      requires {FieldTraits<T>::kIsReference;
}
};  // namespace engine

[[noreturn]] void FailUnknown(const DataNode& member) const;

std::vector<Field> fields_;
}
;

template <class T>
concept HasFields = requires(T& value, FieldList& fields) {
  value.Fields(fields);
};

/// A record that lists its fields is authored as a JSON object.
template <HasFields T>
struct FieldTraits<T> {
  static void Load(T& value, const DataNode& node, const LoadContext& context) {
    FieldList::Of(value).Load(node, context);
  }
  static void Remap(T& value, const CloneMap& map) { FieldList::Of(value).Remap(map); }
};

}  // namespace engine
