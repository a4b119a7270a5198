#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

#include "core/registry/assembly_scanner_utils.h"
#include "foundation/collections/list_utils.h"
#include "foundation/collections/ordered_map.h"
#include "foundation/pools/rent_pool.h"

namespace zavudu {

/// One part of an `ObjectWithComponents`.
template <class TObject>
class IComponent : public IRollPoolItem {
 public:
  /// Called once, when the part is already stored in its master, which outlives it.
  virtual void Init(TObject& master) = 0;
};

/// Base of an object, `TObject`, that is assembled from parts: at most one of each class, all
/// derived from `TComponent`, an `IComponent<TObject>`. Parts are visited in the order added.
/// Pointers to them are good until the frame in which they are replaced or disposed ends.
template <class TObject, class TComponent>
class ObjectWithComponents : public IRollPoolItem {
 public:
  /// Replaces a part of the same class, without disposing it.
  template <class T>
  T& AddComponent() {
    auto component = std::make_unique<T>();
    T& added = *component;
    Adopt(std::move(component));
    return added;
  }

  /// Null when a filter is given and contains none of the class's filters.
  TComponent* AddComponent(const TypeDescriptor<TComponent>& type,
                           std::optional<FilterAttribute> filter = {}) {
    const auto accepted = [&](const FilterAttribute& mark) { return filter->Contains(mark); };
    if (filter && std::ranges::none_of(type.filters, accepted)) return nullptr;
    return &Adopt(type.Create());
  }

  /// Every class registered under `TComponent` that passes the filter, in sort order.
  void AddAllComponents(const IAssemblyScanner& assemblyScanner,
                        std::optional<FilterAttribute> filter = {}) {
    for (const auto& type : AssemblyScannerUtils::GetSortedTypes<TComponent>(assemblyScanner)) {
      AddComponent(type, filter);
    }
  }

  /// The part of exactly class T; failing that, with `allowInheritance`, the first that is a T.
  /// Null when there is none.
  template <class T>
  T* TryGetComponent(bool allowInheritance = false) const {
    if (const auto* exact = components_.Find(typeid(T))) return dynamic_cast<T*>(exact->get());
    return allowInheritance ? First(TryGetComponentsByInterface<T>()) : nullptr;
  }

  /// The same as a checked handle, which throws when used on a miss.
  template <class T>
  Ref<T> GetComponent(bool allowInheritance = false) const {
    return TryGetComponent<T>(allowInheritance);
  }

  template <class T>
  T& GetOrSetComponent(bool allowInheritance = false) {
    T* existing = TryGetComponent<T>(allowInheritance);
    return existing ? *existing : AddComponent<T>();
  }

  /// Every part that is a T; empty when there is none.
  template <class T>
  std::vector<T*> TryGetComponentsByInterface() const {
    std::vector<T*> matches;
    for (const auto& [type, component] : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
    }
    return matches;
  }

  template <class T, class Visit>
  void ForEachComponents(Visit action) const {
    for (T* component : TryGetComponentsByInterface<T>()) action(*component);
  }

  /// By the parts' `int CompareTo(const TComponent&) const`; equal ones in the order added.
  std::vector<TComponent*> SortedComponents() const {
    std::vector<TComponent*> sorted = TryGetComponentsByInterface<TComponent>();
    std::ranges::stable_sort(sorted, [](auto* a, auto* b) { return a->CompareTo(*b) < 0; });
    return sorted;
  }

  void OnRelease() override {}

  /// Disposes every part while they can still find one another, then retires them.
  void Dispose() override {
    if (std::exchange(disposing_, true)) return;
    ForEachComponents<TComponent>([](TComponent& component) { component.Dispose(); });
    for (auto& [type, component] : components_) Retire(std::move(component));
    components_.Clear();
    disposing_ = false;
  }

 private:
  TComponent& Adopt(std::unique_ptr<TComponent> component) {
    TComponent& added = *component;
    Retire(std::exchange(components_[typeid(added)], std::move(component)));
    added.Init(static_cast<TObject&>(*this));
    return added;
  }

  OrderedMap<std::type_index, std::unique_ptr<TComponent>> components_;
  bool disposing_ = false;
};

}  // namespace zavudu
