#pragma once

#include <vector>

#include "engine/models/animation_clip.h"
#include "engine/models/mesh.h"

namespace engine {

/// All that a glTF 2 file holds, turned into the engine's left-handed space. The names of its
/// nodes, of its meshes and of its clips are each made unique.
struct Model {
  static constexpr std::string_view kEndings = ".glb .gltf";
  static Asset<Model> Decode(const AssetFile& file);

  /// An object document: a root without a name, whose children are the file's nodes.
  DataNode objects;
  std::vector<Asset<Mesh>> meshes;
  std::vector<Asset<AnimationClip>> clips;
};

}  // namespace engine
