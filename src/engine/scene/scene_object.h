#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/data/type_catalog.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {

class Scene;

/// Whether a search also looks at objects that are switched off, or under one that is.
enum class Inactive { Skip, Include };
/// What a change of parent leaves as it was.
enum class Keep { Local, World };

/// A node of a scene, owned by its parent. Store a `Ref` to one; the pointers that searches return
/// are good until the frame ends.
class SceneObject final : public Transform {
 public:
  /// A new active object under `parent`, on its layer; with no parent, a root of the active scene.
  static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
  /// An object in no scene, whose components never wake: the start of a template or of a clone.
  static std::unique_ptr<SceneObject> CreateDetached(std::string name);
  ~SceneObject() override;

  /// Disables and destroys the whole subtree. It is gone at once and freed when the frame ends.
  void Destroy();
  void DestroyChildren();

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  /// From 0 to 31: the object's bit in culling and physics masks.
  int Layer() const { return layer_; }
  void SetLayer(int layer);
  uint32_t LayerBit() const { return 1u << layer_; }

  bool ActiveSelf() const { return activeSelf_; }
  /// Active along with all its ancestors, in a scene.
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  /// Null for a root.
  SceneObject* Parent() const;
  SceneObject& Root();
  /// Null inside a template.
  Scene* GetScene() const;
  /// Becomes the last child of `parent`, or with null a root of its scene. Throws on a cycle.
  void SetParent(SceneObject* parent, Keep keep = Keep::Local);
  /// Takes a detached object as the last child, waking it if it is now active.
  SceneObject& Adopt(std::unique_ptr<SceneObject> child);
  /// True for `ancestor` itself too.
  bool IsInside(const SceneObject& ancestor) const;

  int ChildCount() const { return static_cast<int>(children_.size()); }
  SceneObject& Child(int index) const { return *children_.at(index); }
  /// A copy, so the loop over it may move or destroy them.
  std::vector<SceneObject*> Children() const;
  int SiblingIndex() const;
  /// Clamped to the siblings that there are.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

  /// The object at a path of names joined by '/'. "." is this object and ".." its parent; any other
  /// name is a child, or failing that the nearest descendant. Null on a miss.
  SceneObject* Find(std::string_view path);
  /// The names from the root down to this object, joined by '/'.
  std::string Path() const;

  /// Calls `visit` with this object and then each descendant, depth first. It must not change the
  /// tree.
  template <class Visit>
  void ForEachInTree(Visit&& visit, Inactive inactive = Inactive::Include) {
    visit(*this);
    for (const auto& child : children_) {
      if (child->activeSelf_ || inactive == Inactive::Include)
        child->ForEachInTree(visit, inactive);
    }
  }

  /// Wakes and enables the new component at once when the object is active.
  template <class T>
  T& AddComponent() {
    return static_cast<T&>(AddComponent(&TypeCatalog<Component>::Make<T>));
  }
  Component& AddComponent(TypeCatalog<Component>::Factory factory);
  /// Adds a component of the same type as `source`, enabled alike, with its fields at their
  /// defaults.
  Component& AddComponentLike(const Component& source);
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  /// The first component that is a `T`, which may be an interface; null when there is none.
  template <class T>
  T* GetComponent() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  template <class T>
  T& GetOrAddComponent() {
    T* existing = GetComponent<T>();
    return existing ? *existing : AddComponent<T>();
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> matches;
    CollectComponents(matches);
    return matches;
  }

  /// These search this object, whether active or not, and then its descendants depth first.
  template <class T>
  T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : children_) {
      if (!child->activeSelf_ && inactive == Inactive::Skip) continue;
      if (T* match = child->GetComponentInChildren<T>(inactive)) return match;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) {
    std::vector<T*> matches;
    ForEachInTree([&](const SceneObject& each) { each.CollectComponents(matches); }, inactive);
    return matches;
  }
  /// Searches this object and then its ancestors, nearest first, active or not.
  template <class T>
  T* GetComponentInParent() const {
    for (const SceneObject* each = this; each; each = each->Parent()) {
      if (T* match = each->GetComponent<T>()) return match;
    }
    return nullptr;
  }

  /// Rises whenever an object in a scene is moved in the tree or a component starts or stops
  /// running, so that a cached walk of the tree knows when to walk again.
  static uint64_t StructureVersion();

 private:
  friend class Component;
  friend class Scene;

  explicit SceneObject(std::string name) : name_(std::move(name)) {}
  static void NoteStructureChange();

  template <class T>
  void CollectComponents(std::vector<T*>& matches) const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
    }
  }

  /// The parent, or for a root the hidden holder of its scene's roots.
  SceneObject* Holder() const { return static_cast<SceneObject*>(parent_); }
  SceneObject* FindNearest(std::string_view name);
  std::unique_ptr<SceneObject> Detach();
  void RemoveComponent(Component& component);
  void UpdateActivity();
  void SpreadActivity(std::vector<Component*>& affected);

  std::string name_;
  std::string tag_;
  std::vector<std::unique_ptr<Component>> components_;
  /// Set only on the holder of a scene's roots.
  Scene* heldScene_ = nullptr;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroying_ = false;
};

/// The copy of each object and component of a tree that is being cloned.
class CloneMap {
 public:
  void Add(const Tracked& source, Tracked& copy) { copies_[&source] = &copy; }
  /// Null for something outside the tree.
  Tracked* CopyOf(const Tracked* source) const;

 private:
  std::unordered_map<const Tracked*, Tracked*> copies_;
};

namespace detail {

SceneObject& ResolveObject(const DataNode& path, const LoadContext& context);
[[noreturn]] void FailNoComponent(const DataNode& path, const std::type_info& type);

}  // namespace detail

/// A reference to an object, or to its first component that is a `T`. It is authored as null or as
/// a path from the object that has the field; see `SceneObject::Find`.
template <class T>
struct FieldTraits<Ref<T>> {
  static constexpr bool kIsReference = true;

  static void Load(Ref<T>& reference, const DataNode& node, const LoadContext& context) {
    if (node.IsNull()) return reference.Reset();
    SceneObject& object = detail::ResolveObject(node, context);
    if constexpr (std::is_same_v<T, SceneObject>) {
      reference = object;
    } else {
      reference = object.GetComponent<T>();
      if (!reference) detail::FailNoComponent(node, typeid(T));
    }
  }

  static void Remap(Ref<T>& reference, const CloneMap& map) {
    if (Tracked* copy = map.CopyOf(dynamic_cast<const Tracked*>(reference.Get()))) {
      reference = dynamic_cast<T*>(copy);
    }
  }
};

}  // namespace engine
