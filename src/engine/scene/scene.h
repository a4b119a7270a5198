#pragma once

#include "engine/scene/scene_object.h"

namespace engine {

/// A set of root objects that are loaded and unloaded together. `Scenes` owns them all.
class Scene final : public Tracked {
 public:
  explicit Scene(std::string name);

  const std::string& Name() const { return holder_->Name(); }
  std::vector<SceneObject*> Roots() const { return holder_->Children(); }

  /// Takes a detached object as the last root.
  SceneObject& Adopt(std::unique_ptr<SceneObject> object) {
    return holder_->Adopt(std::move(object));
  }
  /// Makes `object` a root of this scene, keeping its place in the world.
  void Take(SceneObject& object) { object.SetParent(holder_.get(), Keep::World); }

  /// Every component in the scene that is a `T`, depth first.
  template <class T>
  std::vector<T*> FindComponents(Inactive inactive = Inactive::Skip) const {
    return holder_->GetComponentsInChildren<T>(inactive);
  }

 private:
  friend class SceneObject;
  friend class Scenes;

  SceneObject& Holder() const { return *holder_; }
  /// Takes the children of `content` as roots, and wakes them only when all are in place.
  void Fill(SceneObject& content);

  std::unique_ptr<SceneObject> holder_;
};

}  // namespace engine
