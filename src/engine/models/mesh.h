#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset_source.h"
#include "engine/images/image.h"
#include "engine/math/shapes.h"

namespace engine {

class Material;

/// Triangles, which face the side from which their corners run clockwise. A mesh is not changed
/// once it is shared: to recolour one, copy it, change the copy and give that to the renderer.
/// It is named "MODEL#mesh", or just "MODEL" for the model's first.
struct Mesh : Tracked {
  static constexpr std::string_view kEndings = ".glb .gltf";
  static Asset<Mesh> Decode(const AssetFile& file);

  /// The most bones that one mesh can follow.
  static constexpr size_t kMaxBones = 64;

  /// A run of `indices` that is drawn with one material slot.
  struct Part {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    /// What a renderer uses unless it is given another.
    std::shared_ptr<Material> material;
  };
  struct Bone {
    std::string name;
    /// From the mesh's space to the bone's, at rest.
    Mat4 inverseBind;
    /// Around the vertices that it moves, in the mesh's space; nothing when it moves none.
    std::optional<Bounds> bounds;
  };
  struct Influence {
    std::array<uint8_t, 4> bones = {};
    /// They sum to 1.
    Vec4 weights{1, 0, 0, 0};
  };

  /// Sets `bounds`, and those of the bones, from `positions`.
  void RecalculateBounds();

  std::string name;
  /// One of each for every vertex; `influences` is empty without bones.
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Color32> colors;
  std::vector<Vec2> uvs;
  std::vector<Influence> influences;
  /// Three for each triangle.
  std::vector<uint32_t> indices;
  std::vector<Part> parts;
  std::vector<Bone> bones;
  Bounds bounds;
  /// The same parts and bones in fewer triangles, drawn in place of these where the mesh looks
  /// small; null when there is none.
  Asset<Mesh> coarse;
};

}  // namespace engine
