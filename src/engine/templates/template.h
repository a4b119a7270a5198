#pragma once

#include "engine/assets/asset_source.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// A tree of objects to make copies of. Its components never wake.
struct Template {
  static constexpr std::string_view kEndings = ".object.json .glb .gltf";
  static Asset<Template> Decode(const AssetFile& file);

  std::unique_ptr<SceneObject> root;
};

/// A detached copy of `source` and its subtree with every authored field. References into the tree
/// point at the copies; others stay as they are. Set it up, then `Adopt` it to wake it.
std::unique_ptr<SceneObject> Clone(const SceneObject& source);

/// A copy under `parent`, or as a root of the active scene, with the source's name and local
/// placement. Its components have woken when this returns, if it is active.
SceneObject& Instantiate(const SceneObject& source, SceneObject* parent = nullptr);
SceneObject& Instantiate(const Template& source, SceneObject* parent = nullptr);

/// Copies the object that `source` is on, and returns the copy's `T`.
template <std::derived_from<Component> T>
T& Instantiate(const T& source, SceneObject* parent = nullptr) {
  return *Ref<T>(Instantiate(source.Object(), parent).template GetComponent<T>());
}

}  // namespace engine
