#pragma once

#include <algorithm>
#include <vector>

#include "core/ownership.h"
#include "engine/templates/template.h"

namespace zavudu {

/// Copies of a template under one parent, switched on while handed out. T is a component of the
/// template's object. The copies go with the pool, since the parent may outlast it; one that is
/// destroyed before leaves the pool.
template <class T>
class SceneObjectPool {
 public:
  /// `initializer` runs once on each new copy. None is made yet.
  SceneObjectPool(int32_t capacity, Ref<const T> source, Ref<engine::SceneObject> parent,
                  Delegate<void(T&)> initializer = {})
      : template_(std::move(source)),
        parent_(std::move(parent)),
        capacity_(capacity),
        initializer_(std::move(initializer)) {}
  SceneObjectPool(const SceneObjectPool&) = delete;
  SceneObjectPool& operator=(const SceneObjectPool&) = delete;
  ~SceneObjectPool() {
    for (const Entry& entry : list_) {
      if (entry.instance) entry.instance->Object().Destroy();
    }
  }

  /// Fills the pool up to its capacity.
  void CreateObjects() {
    while (std::ssize(list_) < capacity_) CreateObject();
  }

  void CreateObject() {
    T& instance = engine::Instantiate(*template_, parent_.Get());
    initializer_(instance);
    instance.Object().SetActive(false);
    list_.push_back({instance});
  }

  /// The oldest copy that is not out, or a new one, also past the capacity.
  T& GetObject() {
    std::erase_if(list_, [](const Entry& entry) { return !entry.instance; });
    auto entry = std::ranges::find(list_, false, &Entry::busy);
    if (entry == list_.end()) {
      CreateObject();
      entry = list_.end() - 1;
    }
    entry->busy = true;
    T& instance = *entry->instance;
    instance.Object().SetActive(true);
    return instance;
  }

  /// A copy from another pool is only switched off; one that is gone is ignored.
  void ReturnObject(Ref<T> instance) {
    if (!instance) return;
    instance->Object().SetActive(false);
    const auto entry = std::ranges::find(list_, instance, &Entry::instance);
    if (entry != list_.end()) entry->busy = false;
  }

  void FreeObjects() {
    for (const Entry& entry : std::vector(list_)) ReturnObject(entry.instance);
  }

 private:
  struct Entry {
    Ref<T> instance;
    bool busy = false;
  };

  Ref<const T> template_;
  Ref<engine::SceneObject> parent_;
  int32_t capacity_;
  Delegate<void(T&)> initializer_;
  std::vector<Entry> list_;
};

}  // namespace zavudu
