#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/vector.h"

namespace zavudu::cook {

/// A model as the engine sees it (left-handed, metres), ready to be written as glTF.
struct GlbModel {
  struct Material {
    std::string name;
    /// Drawn without light, as bright as its colours: flames, screens, lamps.
    bool unlit = false;
  };
  struct Mesh {
    std::string name;
    std::vector<engine::Vec3> positions;
    std::vector<engine::Vec3> normals;
    /// Screen colours, from 0 to 1.
    std::vector<engine::Vec4> colors;
    /// The joint of each vertex, which moves it wholly; empty for a mesh that follows none.
    std::vector<uint16_t> joints;
    /// Triangles by material, each wound clockwise seen from the front.
    std::vector<std::vector<uint32_t>> triangles;
    /// The index of a version with fewer faces, which no node carries; -1 when there is none.
    int coarse = -1;
  };
  struct Node {
    std::string name;
    int parent = -1;
    engine::Vec3 position;
    engine::Quat rotation;
    engine::Vec3 scale{1};
    int mesh = -1;
    bool skinned = false;
  };
  enum class Path { Translation, Rotation, Scale };
  struct Channel {
    int node = 0;
    Path path = Path::Rotation;
    std::vector<float> times;
    /// xyz, or a rotation's xyzw.
    std::vector<engine::Vec4> values;
  };
  struct Clip {
    std::string name;
    bool loop = false;
    std::vector<Channel> channels;
  };

  std::vector<Material> materials;
  std::vector<Mesh> meshes;
  /// Parents come before their children.
  std::vector<Node> nodes;
  /// The nodes that skinned meshes follow, and from the model's space to each at rest.
  std::vector<int> joints;
  std::vector<engine::Mat4> inverseBinds;
  std::vector<Clip> clips;
  bool castShadows = true;
};

/// The model as a binary glTF 2 file, in glTF's right-handed space.
std::string WriteGlb(const GlbModel& model);

}  // namespace zavudu::cook
