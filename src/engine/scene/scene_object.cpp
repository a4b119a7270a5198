/*
 * Keeps the tree of scene objects, where a parent owns its children and an object its components.
 * A move is a Detach, which hands over ownership, followed by an Adopt, which takes it and brings
 * the subtree's activity up to date. The top of a scene's tree is a holder with `heldScene_` set
 * and no parent, which Parent and Find do not return. Changes in structure raise one counter
 * shared by all scenes.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/scenes.h"

namespace engine {
namespace {

uint64_t structureVersion = 1;

template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& items, const T& item) {
  // The item must be in the list, since the result is used unchecked.
  const auto at = std::ranges::find(items, &item, &std::unique_ptr<T>::get);
  std::unique_ptr<T> extracted = std::move(*at);
  items.erase(at);
  return extracted;
}

}  // namespace

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
  std::unique_ptr<SceneObject> object = CreateDetached(std::move(name));
  if (!parent) return Get<Scenes>().Active().Adopt(std::move(object));
  // Copied once: a later SetLayer on the parent does not reach the child.
  object->layer_ = parent->layer_;
  return parent->Adopt(std::move(object));
}

std::unique_ptr<SceneObject> SceneObject::CreateDetached(std::string name) {
  return std::unique_ptr<SceneObject>(new SceneObject(std::move(name)));
}

SceneObject::~SceneObject() = default;

void SceneObject::Destroy() {
  // A holder or a detached object has no parent and is left alone. A second call, even from a
  // hook, ends here.
  if (!parent_ || std::exchange(destroying_, true)) return;
  // With `destroying_` set the subtree turns inactive, so its running components get OnDisable
  // before the first OnDestroy.
  UpdateActivity();
  for (Component* component : GetComponentsInChildren<Component>(Inactive::Include)) {
    // An earlier hook may have moved it to safety.
    if (component->Object().IsInside(*this)) component->EndLifecycle();
  }
  // Marked only after the hooks, during which references must still hold.
  ForEachInTree([](SceneObject& each) {
    each.destroying_ = true;
    each.MarkGone();
    for (const auto& component : each.components_) component->MarkGone();
  });
  Retire(Detach());
}

void SceneObject::DestroyChildren() {
  // Children gives a copy of the list, which Destroy cannot disturb by taking objects out of the
  // tree.
  for (SceneObject* child : Children()) child->Destroy();
}

void SceneObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) throw std::out_of_range("a layer is from 0 to 31");
  layer_ = layer;
}

void SceneObject::SetActive(bool active) {
  if (std::exchange(activeSelf_, active) != active) UpdateActivity();
}

SceneObject* SceneObject::Parent() const {
  return parent_ && !Holder()->heldScene_ ? Holder() : nullptr;
}

SceneObject& SceneObject::Root() { return Parent() ? Parent()->Root() : *this; }

Scene* SceneObject::GetScene() const { return parent_ ? Holder()->GetScene() : heldScene_; }

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
  if (destroying_) return;
  Scene* scene = GetScene();
  if (!parent_ || (!parent && !scene)) throw std::logic_error(name_ + " is in no scene");
  SceneObject& holder = parent ? *parent : scene->Holder();
  // IsInside counts the object itself, so it cannot become its own parent either.
  if (holder.IsInside(*this)) throw std::logic_error(name_ + " cannot be its own ancestor");
  if (&holder == Holder()) return;

  if (keep == Keep::World) {
    const Vec3 outer = holder.WorldScale();
    // A world scale of 6 under an outer scale of 2 becomes 3. If the outer scale is 0 on some
    // axis, the local scale is kept instead of dividing by zero.
    const Vec3 scale = outer.x * outer.y * outer.z == 0 ? LocalScale() : WorldScale() / outer;
    SetLocal(holder.InverseTransformPoint(Position()),
             glm::conjugate(holder.Rotation()) * Rotation(), scale);
  }
  // Detach leaves `activeInHierarchy_` as it was, so a move between two active parents causes
  // neither OnDisable nor OnEnable.
  holder.Adopt(Detach());
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
  SceneObject& adopted = *children_.emplace_back(std::move(child));
  adopted.parent_ = this;
  adopted.Invalidate();
  if (activeInHierarchy_) NoteStructureChange();
  if (GetScene()) {
    // Told before UpdateActivity, so OnAncestryChanged comes ahead of any wake or enable that the
    // move brings.
    adopted.ForEachInTree([](SceneObject& each) {
      for (const auto& component : each.components_) component->OnAncestryChanged();
    });
  }
  adopted.UpdateActivity();
  // What joins an object that is being destroyed goes with it.
  if (destroying_) adopted.Destroy();
  return adopted;
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
  return this == &ancestor || (parent_ && Holder()->IsInside(ancestor));
}

std::vector<SceneObject*> SceneObject::Children() const {
  std::vector<SceneObject*> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.push_back(child.get());
  return children;
}

int SceneObject::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  const auto at = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
  return static_cast<int>(at - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  index = Clamp(index, 0, Holder()->ChildCount() - 1);
  if (index == SiblingIndex()) return;
  std::unique_ptr<SceneObject> self = Extract(siblings, *this);
  // The index counts places after the removal: moving A to 1 in A, B, C leaves B, C and then gives
  // B, A, C.
  siblings.insert(siblings.begin() + index, std::move(self));
  NoteStructureChange();
}

// Each name is sought at any depth below the last match: "../Arm/Hand" goes one up, then to the
// nearest Arm, then to the nearest Hand under it. An empty path gives the object itself.
SceneObject* SceneObject::Find(std::string_view path) {
  SceneObject* at = this;
  while (at && !path.empty()) {
    const std::string_view name = path.substr(0, path.find('/'));
    // Takes the slash along with the name; the last name has none, so the length is capped.
    path.remove_prefix(std::min(path.size(), name.size() + 1));
    if (name != ".") at = name == ".." ? at->Holder() : at->FindNearest(name);
  }
  // A path may pass through the holder, which lets ".." lead from one root to another, but may not
  // end there.
  return at && !at->heldScene_ ? at : nullptr;
}

SceneObject* SceneObject::FindNearest(std::string_view name) {
  std::vector<SceneObject*> queue = {this};
  // The queue grows as it is walked, which visits the tree level by level, so the shallowest match
  // wins.
  for (size_t i = 0; i < queue.size(); ++i) {
    for (const auto& child : queue[i]->children_) {
      if (child->name_ == name) return child.get();
      queue.push_back(child.get());
    }
  }
  return nullptr;
}

std::string SceneObject::Path() const { return Parent() ? Parent()->Path() + '/' + name_ : name_; }

Component& SceneObject::AddComponent(TypeCatalog<Component>::Factory factory) {
  Component& component = *components_.emplace_back(factory());
  // Set before UpdateLifecycle, as OnWake may already ask for the object.
  component.object_ = this;
  component.factory_ = factory;
  component.UpdateLifecycle();
  return component;
}

// Copies the type and the enabled state, not the fields.
Component& SceneObject::AddComponentLike(const Component& source) {
  Component& component = AddComponent(source.factory_);
  component.SetEnabled(source.enabled_);
  return component;
}

uint64_t SceneObject::StructureVersion() { return structureVersion; }

void SceneObject::NoteStructureChange() { ++structureVersion; }

std::unique_ptr<SceneObject> SceneObject::Detach() {
  std::unique_ptr<SceneObject> self = Extract(parent_->children_, *this);
  parent_ = nullptr;
  NoteStructureChange();
  return self;
}

void SceneObject::RemoveComponent(Component& component) { Retire(Extract(components_, component)); }

void SceneObject::UpdateActivity() {
  // All flags are set before any hook runs, so that a hook sees a settled tree.
  std::vector<Component*> affected;
  SpreadActivity(affected);
  for (Component* component : affected) component->UpdateLifecycle();
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
  // A holder is active through its scene, while a detached object has neither parent nor scene and
  // stays inactive.
  const bool above = parent_ ? Holder()->activeInHierarchy_ : heldScene_ != nullptr;
  const bool active = above && activeSelf_ && !destroying_;
  // Where nothing changes the descent stops, as the flags below depend on this one.
  if (std::exchange(activeInHierarchy_, active) == active) return;
  for (const auto& component : components_) affected.push_back(component.get());
  for (const auto& child : children_) child->SpreadActivity(affected);
}

}  // namespace engine
