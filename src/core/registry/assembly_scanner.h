#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "core/registry/method_scans.h"
#include "core/registry/type_registry.h"
#include "engine/scene/component.h"
#include "foundation/collections/ordered_map.h"

namespace zavudu {

struct DebugMember;
struct DebugMethodAttribute;

/// The bits of `ScannerArgs::flags`. Every developer member of this build is public; a member with
/// a target service is an instance method, one without a static function.
enum ScannerFlags : int {
  kInstanceMembers = 4,
  kStaticMembers = 8,
  kPublicMembers = 16,
  kNonPublicMembers = 32,
};

/// A request for the methods that bear a marker.
struct ScannerArgs {
  /// Which methods count, by `ScannerFlags`: by default instance and static, public and not.
  int flags = kInstanceMembers | kStaticMembers | kPublicMembers | kNonPublicMembers;
  /// Told the share of types scanned, from the scan's workers; only a scan without `sync` calls it.
  std::function<void(float)> progressHandler;
  /// Called with the request once `methods` holds the answer, on the thread that ran the scan.
  std::function<void(ScannerArgs&)> callback;
  /// Each a `DebugMethod` for `DebugMethodAttribute`, a `DebugArgumentsProvider` for
  /// `DebugMethodArgumentsAttribute`.
  std::vector<std::shared_ptr<const DebugMember>> methods;
  /// Whether the fallback registry scans on the calling thread rather than on one of its own.
  bool sync = false;
};

/// The type registry as a context carries it. Both kinds answer from a `TypeRegistry`.
class IAssemblyScanner {
 public:
  explicit IAssemblyScanner(TypeRegistry types = {}) : types_(std::move(types)) {}
  virtual ~IAssemblyScanner() = default;

  virtual bool Enabled() const = 0;
  /// Asks for editor-only types in the next answer; says whether this kind could list any.
  virtual bool TrySetEditorNextCall(bool enabled) = 0;

  /// The classes that bear `Marker` by namespace-qualified name: the developer-settings holders
  /// for `DeveloperSettingsAttribute`, none for any other.
  /// The fallback refuses a name that two holders share (`std::invalid_argument`).
  template <class Marker>
  OrderedMap<std::string, DeveloperSettingsHolder> GetAllTypesWithAttribute() const {
    OrderedMap<std::string, DeveloperSettingsHolder> map;
    if constexpr (std::is_same_v<Marker, DeveloperSettingsAttribute>) {
      for (const DeveloperSettingsHolder& holder : types_.Holders()) {
        if (RefusesRepeatedNames()) {
          map.Add(holder.QualifiedName(), holder);
        } else {
          map.Set(holder.QualifiedName(), holder);
        }
      }
    }
    return map;
  }

  /// The implementations of `Base` by key, in the registry's order; empty for an unknown base.
  template <class Base>
  OrderedMap<std::string, TypeDescriptor<Base>> GetTypesMapByNameSafe() const {
    OrderedMap<std::string, TypeDescriptor<Base>> map;
    for (const RegisteredType& type : TypesFor(typeid(Base))) map.Set(type.key, {type});
    return map;
  }

  /// Fills `args.methods` with the methods that bear `Marker`, then calls `args.callback`. The
  /// shipped registry does both in its own order before it returns, with an empty entry for each
  /// member that `args.flags` leaves out; the fallback scans for the members that the flags select,
  /// and without `args.sync` does so on a new thread, filling and handing over a copy of `args`.
  template <class Marker>
  void GetMethodsWithAttribute(ScannerArgs& args) const {
    FillMethods(typeid(Marker), args);
  }

  /// The list itself, with the developer switches and methods.
  const TypeRegistry& Types() const { return types_; }
  TypeRegistry& Types() { return types_; }

  /// The implementations of `base` in the registry's order, through this kind's own checks: what
  /// every question for a base's classes answers.
  virtual TypeList TypesFor(const std::type_info& base) const { return types_.TypesOf(base); }

 protected:
  virtual void FillMethods(const std::type_info& marker, ScannerArgs& args) const;
  /// The developer members that bear `marker`, in the registry's order, each that `flags` leaves
  /// out as an empty entry; none for another marker.
  std::vector<std::shared_ptr<const DebugMember>> Bearing(const std::type_info& marker,
                                                          int flags) const;
  virtual bool RefusesRepeatedNames() const { return false; }

 private:
  TypeRegistry types_;
};

/// The registry of every shipped build, installed by `CachedAssemblyScannerHolder`.
class CachedAssemblyScanner final : public IAssemblyScanner {
 public:
  using IAssemblyScanner::IAssemblyScanner;
  bool Enabled() const override { return enabled; }
  bool TrySetEditorNextCall(bool) override { return false; }

  /// While false, start-up takes a `DynamicAssemblyScanner` in its place.
  bool enabled = true;
};

/// What start-up falls back on without an enabled holder, and a root context given no registry.
/// It answers from the same list, but checks what the shipped registry takes on trust: that a base
/// is one the registry lists (see `TypeRegistry::IsListed`), that its keys are unique and that its
/// classes agree on ids. Its method scan goes type by type over parallel workers.
class DynamicAssemblyScanner final : public IAssemblyScanner {
 public:
  using IAssemblyScanner::IAssemblyScanner;
  bool Enabled() const override { return true; }
  bool TrySetEditorNextCall(bool enabled) override;

  /// As `GetTypesMapByNameSafe`. Strict, a key that two classes share throws `std::logic_error`,
  /// and a class that has an id where the first had none, or none where it had one, is logged as
  /// an error and kept.
  template <class Base>
  OrderedMap<std::string, TypeDescriptor<Base>> GetTypesMapByName(bool strict) const {
    OrderedMap<std::string, TypeDescriptor<Base>> map;
    for (const RegisteredType& type : strict ? Strict(typeid(Base)) : TypesFor(typeid(Base)))
      map.Set(type.key, {type});
    return map;
  }
  template <class Base>
  OrderedMap<std::string, TypeDescriptor<Base>> GetTypesMapByNameStrict() const {
    return GetTypesMapByName<Base>(true);
  }

  /// The classes with an id, by id; a class without one is logged as an error and left out.
  template <class Base>
  OrderedMap<int, TypeDescriptor<Base>> GetTypesMap() const {
    OrderedMap<int, TypeDescriptor<Base>> map;
    for (const RegisteredType* type : WithIds(typeid(Base))) map.Set(*type->id, {*type});
    return map;
  }

  /// The class's id; false, with -1, for a class without one.
  static bool TryGetId(const RegisteredType& type, int32_t& id);
  /// The class's id when it is of type `T`: a number for `int32_t`, a text key for `std::string`.
  /// False, with `T{}`, for a class with no id of that type.
  template <class T>
  static bool TryGetId(const RegisteredType& type, T& id) {
    id = T{};
    if constexpr (std::is_same_v<T, std::string>) {
      if (!type.keyed || type.id) return false;
      id = type.key;
      return true;
    }
    return false;
  }
  /// The class's key when it was given as a key or id (an id in decimal); false, with nothing,
  /// for a class keyed by its name.
  static bool TryGetNameFromAttribute(const RegisteredType& type, std::string& id);

  /// A new instance of every class of `T` into `list` and, by class, into `map`, both new. A
  /// constructor that throws, or a class that is only listed, ends the call.
  template <class T>
  void CreateInstancesWithMap(std::vector<std::shared_ptr<T>>& list,
                              OrderedMap<std::type_index, std::shared_ptr<T>>& map) const {
    list = {};
    map = {};
    for (const RegisteredType& type : GetAllTypes(typeid(T))) {
      std::shared_ptr<T> made(static_cast<T*>(type.Make()));
      list.push_back(made);
      map.Set(*type.service.type, made);
    }
  }

  /// Each class that declares a `Marker`, with the first it declares; only `FilterAttribute` is
  /// declared on classes here. Clears `includeEditor`.
  template <class Marker>
  OrderedMap<std::type_index, Marker> GetAllTypesByAttribute() const {
    OrderedMap<std::type_index, Marker> map;
    if constexpr (std::is_same_v<Marker, FilterAttribute>) {
      for (const RegisteredType& type : Types().All()) {
        if (!type.filters.empty()) map.Set(*type.service.type, type.filters.front());
      }
    }
    includeEditor = false;
    return map;
  }

  /// The class whose full name ("Namespace.Class" where the registry knows it) is `name`, else
  /// the first whose class name is; null when none is.
  const RegisteredType* GetTypeByName(std::string_view name) const;
  /// Every class whose class name the regular expression `pattern` matches, in the registry's
  /// order. A malformed pattern throws `std::regex_error`.
  TypeList Find(const std::string& pattern) const;

  /// Blocks until every method scan started without `sync` has called back or failed.
  void Wait() const { scans_.Wait(); }

  /// A one-shot request, cleared by the next answer by name and by a finished method scan.
  mutable std::atomic<bool> includeEditor = false;
  bool includeLinkedAssemblies = false;
  bool includeEngine = false;

 protected:
  /// Throws `std::runtime_error` for a base the registry does not list, unless editor or linked
  /// types are asked for; clears `includeEditor` once answered.
  TypeList TypesFor(const std::type_info& base) const override;
  bool RefusesRepeatedNames() const override { return true; }
  /// A scan without `sync` that throws ends with an error line and no callback.
  void FillMethods(const std::type_info& marker, ScannerArgs& args) const override;

 private:
  /// Every addition to a listed base, with the same check as `TypesFor`, but leaving
  /// `includeEditor`.
  std::span<const RegisteredType> GetAllTypes(const std::type_info& base) const;
  TypeList Strict(const std::type_info& base) const;
  std::vector<const RegisteredType*> WithIds(const std::type_info& base) const;
  void ScanMethods(const std::type_info& marker, ScannerArgs& args) const;

  /// Last, so that its threads end before anything they read.
  mutable MethodScans scans_;
};

/// The component of the start scene that holds the registry start-up takes.
class AssemblyScannerHolder : public engine::Component {
 public:
  /// The holder's registry when the holder is there and enabled and its registry is enabled; else
  /// a new `DynamicAssemblyScanner` over what `makeFallback` lists.
  static std::shared_ptr<IAssemblyScanner> GetScanner(const AssemblyScannerHolder* holder,
                                                      TypeRegistry (*makeFallback)());

  std::shared_ptr<IAssemblyScanner> scanner;
};

}  // namespace zavudu
