#pragma once

#include <vector>

#include "engine/models/gltf_file.h"
#include "engine/models/model.h"

namespace engine {

/// The file's materials in order, and then the one for primitives that name none. The engine's
/// shader can be named in a material's extras, as "shader".
std::vector<std::shared_ptr<Material>> ReadGltfMaterials(const GltfFile& file);

/// The file's meshes in order. Each has the bones of the first skin that is used with it. Points
/// and lines are left out.
std::vector<Asset<Mesh>> ReadGltfMeshes(const GltfFile& file);

/// The file's animations in order; one loops when its extras say "loop".
std::vector<Asset<AnimationClip>> ReadGltfClips(const GltfFile& file);

}  // namespace engine
