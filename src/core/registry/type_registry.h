#pragma once

#include <concepts>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>

#include "core/registry/registered_type.h"

namespace zavudu {

struct DebugMethod;
struct DebugArgumentsProvider;

/// A developer switch: a `static inline` field of its holder, false or empty by default.
struct DeveloperSwitch {
  std::string name;
  std::variant<bool*, std::optional<bool>*> field;
};

struct DeveloperSettingsHolder {
  /// "Namespace.Class", or the class alone outside any namespace.
  std::string QualifiedName() const { return space.empty() ? key : space + "." + key; }

  /// The holder's class name, which also names its list file.
  std::string key;
  std::vector<DeveloperSwitch> switches;
  int sort;
  /// Set by `SetHolderOrder`.
  std::string space{};
};

/// The markers that the registry lists classes and methods for, besides `DebugMethodAttribute`.
struct DeveloperSettingsAttribute {};
struct DebugMethodArgumentsAttribute {};

/// One implementation per key, as a registry answer lists them.
using TypeList = std::vector<std::reference_wrapper<const RegisteredType>>;

/// The explicit list of everything that is found rather than named: implementations by base,
/// developer switches and developer methods. Each folder has one `Register...(TypeRegistry&)`
/// function; start-up calls them all and asks through `IAssemblyScanner`.
class TypeRegistry {
 public:
  /// Appends `T` to the implementations of `Base`. Every addition is kept, a repeated key too (see
  /// `TypesOf`); two classes of one name with no key or id throw `std::logic_error`.
  template <class Base, std::derived_from<Base> T>
  void Add(TypeMarks marks = {}) {
    static_assert(std::has_virtual_destructor_v<Base>);
    Add(typeid(Base), std::move(marks), ServiceType::Of<T>(),
        []() -> void* { return static_cast<Base*>(new T()); });
  }

  /// Appends `T` to the implementations of `Base` as `Add` does, but without a factory: its owner
  /// makes it with constructor arguments. Asking the registry for a new one throws
  /// `std::logic_error` (see `RegisteredType::Make`), which instance lists log and pass over.
  template <class Base, std::derived_from<Base> T>
  void List(TypeMarks marks = {}) {
    static_assert(std::has_virtual_destructor_v<Base>);
    Add(typeid(Base), std::move(marks), ServiceType::Of<T>(), nullptr);
  }

  /// Moves the named implementations (by key or class name; every addition of that name) to the
  /// front, in this order, whichever folders added them. Throws `std::logic_error` for a name that
  /// is not registered.
  template <class Base>
  void SetOrder(std::initializer_list<std::string_view> names) {
    SetOrder(typeid(Base), names);
  }

  /// Keys each named class by its namespace-qualified name ("Namespace.Class") under every base
  /// where it is keyed by its class name alone. Throws `std::logic_error` for a name that no base
  /// keys by its class name, so that a misspelt name cannot leave a bare key behind.
  void SetQualifiedNames(std::initializer_list<std::string_view> names);

  /// Keys each entry of `Base` that was keyed "Key" as the "Space.Key" named here, and moves them
  /// to the front in this order. Throws `std::logic_error` for a name whose key is not registered.
  template <class Base>
  void QualifyKeys(std::span<const std::string_view> names) {
    QualifyKeys(typeid(Base), names);
  }

  /// Moves the named developer-settings holders to the front, in this order, and gives each the
  /// namespace of its "Namespace.Class" name; names that are not registered are passed over, so
  /// that one list can hold every holder the game may have.
  void SetHolderOrder(std::initializer_list<std::string_view> names);

  /// `AddSwitches("UiDeveloperSettings", {{"logWindow", &UiDeveloperSettings::logWindow}})`.
  void AddSwitches(std::string holder, std::vector<DeveloperSwitch> switches, int sort = 1000);

  /// Moves the named developer methods ("Type.Method") to the front, in this order. A name that is
  /// not registered takes its place as an empty entry, which the console skips.
  void SetMethodOrder(std::initializer_list<std::string_view> names);
  /// Moves the named argument providers ("Type.Method") to the front, in this order. A name that is
  /// not registered is skipped.
  void SetProviderOrder(std::initializer_list<std::string_view> names);

  /// See `AddDebugMethod` and `AddDebugArguments` in `core/developer/debug_method.h`. A method
  /// whose type and name are taken throws `std::logic_error`: the console would list it twice.
  void AddMethod(std::shared_ptr<const DebugMethod> method);
  void AddProvider(std::shared_ptr<const DebugArgumentsProvider> provider);

  /// One per key, in order: a later addition of a key takes the earlier one's place. Empty for an
  /// unknown base.
  TypeList TypesOf(const std::type_info& base) const;
  /// Every addition, a repeated key too, in order.
  std::span<const RegisteredType> AllOf(const std::type_info& base) const;
  /// Every class the registry lists, each once: bases in the order they were first listed, and
  /// within each its additions in order.
  TypeList All() const;
  /// The class's "Namespace.Class" name where a base keys it by that name (see
  /// `SetQualifiedNames`), else its class name.
  const std::string& FullName(const std::type_info& type) const;
  /// Whether a class was added under `base` or `base` was ordered or marked, even if it now has
  /// no class.
  bool IsListed(const std::type_info& base) const { return types_.contains(base); }
  /// Lists a base that has no class in this build.
  template <class Base>
  void Mark() {
    Listed(typeid(Base));
  }
  const auto& Holders() const { return holders_; }
  const auto& Methods() const { return methods_; }
  const auto& Providers() const { return providers_; }

 private:
  void Add(const std::type_info& base, TypeMarks marks, ServiceType service, void* (*create)());
  void SetOrder(const std::type_info& base, std::initializer_list<std::string_view> names);
  void QualifyKeys(const std::type_info& base, std::span<const std::string_view> names);
  /// The additions to `base`, which is listed from now on.
  std::vector<RegisteredType>& Listed(const std::type_info& base);

  std::unordered_map<std::type_index, std::vector<RegisteredType>> types_;
  /// The bases of `types_` in the order they were first listed.
  std::vector<std::type_index> bases_;
  std::vector<DeveloperSettingsHolder> holders_;
  std::vector<std::shared_ptr<const DebugMethod>> methods_;
  std::vector<std::shared_ptr<const DebugArgumentsProvider>> providers_;
};

}  // namespace zavudu
