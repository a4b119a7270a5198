/*
 * Copies a tree of scene objects in two passes. The first builds detached objects and components
 * of the same shape and notes which copy belongs to which source; the second fills in fields and
 * points references within the tree at the copies. Instantiating is a clone that is then adopted
 * by a parent or the active scene.
 */
#include "engine/templates/template.h"

#include "engine/scene/scenes.h"
#include "engine/templates/object_builder.h"

namespace engine {
namespace {

class Cloner {
 public:
  std::unique_ptr<SceneObject> Run(const SceneObject& source) {
    std::unique_ptr<SceneObject> copy = CopyTree(source);
    // Waits for the whole tree, as a field may refer to something that is copied later than its
    // own component.
    for (const auto& [from, to] : components_) {
      const FieldList fields = FieldList::Of(*to);
      fields.CopyFrom(FieldList::Of(*from));
      fields.Remap(map_);
    }
    // A loop of its own, so that a callback that looks at another copy finds its fields filled and
    // remapped.
    for (const auto& pair : components_) pair.second->OnFieldsChanged();
    return copy;
  }

 private:
  std::unique_ptr<SceneObject> CopyTree(const SceneObject& source) {
    std::unique_ptr<SceneObject> copy = SceneObject::CreateDetached(source.Name());
    map_.Add(source, *copy);
    copy->SetTag(source.Tag());
    copy->SetLayer(source.Layer());
    copy->SetActive(source.ActiveSelf());
    copy->SetLocal(source.LocalPosition(), source.LocalRotation(), source.LocalScale());
    for (const auto& component : source.Components()) {
      components_.emplace_back(component.get(), &copy->AddComponentLike(*component));
      map_.Add(*component, *components_.back().second);
    }
    for (int i = 0; i < source.ChildCount(); ++i) copy->Adopt(CopyTree(source.Child(i)));
    return copy;
  }

  CloneMap map_;
  std::vector<std::pair<Component*, Component*>> components_;
};

}  // namespace

Asset<Template> Template::Decode(const AssetFile& file) {
  return std::make_shared<Template>(Template{BuildObject(file)});
}

std::unique_ptr<SceneObject> Clone(const SceneObject& source) { return Cloner().Run(source); }

SceneObject& Instantiate(const SceneObject& source, SceneObject* parent) {
  return parent ? parent->Adopt(Clone(source)) : Get<Scenes>().Active().Adopt(Clone(source));
}

SceneObject& Instantiate(const Template& source, SceneObject* parent) {
  return Instantiate(*source.root, parent);
}

}  // namespace engine
