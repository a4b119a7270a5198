/*
 * Builds meshes from a glTF file: positions, triangles, normals, colours, bone influences and
 * links to coarse versions. `ReadGltfMeshes` loads the materials, settles which mesh lends its
 * skin to which, then lets a `PrimitiveReader` append each primitive to the mesh as one part.
 * Vertices of all parts share the same arrays, so indices are shifted by the vertices already
 * there. Coarse links come last, once all meshes exist.
 */
#include <glm/gtc/color_space.hpp>
#include <numeric>

#include "engine/models/gltf_readers.h"

namespace engine {
namespace {

/// Appends one primitive to a mesh, as a part.
class PrimitiveReader {
 public:
  PrimitiveReader(const GltfFile& file, const tinygltf::Primitive& primitive, Mesh& mesh)
      : file_(file), primitive_(primitive), mesh_(mesh), first_(mesh.positions.size()) {}

  // The order matters. Positions set `count_`, which the other attributes and the indices are
  // checked against; triangles must be in place before normals can be worked out from them; and
  // the zero normals added for a missing attribute are what `WorkOutNormals` sums into.
  void Read(std::shared_ptr<Material> material) {
    for (const Vec3& position : file_.Read<Vec3>(primitive_.attributes.at("POSITION"))) {
      mesh_.positions.push_back(MirrorX(position));
    }
    count_ = mesh_.positions.size() - first_;
    const auto firstIndex = static_cast<uint32_t>(mesh_.indices.size());
    ReadTriangles();
    const auto indexCount = static_cast<uint32_t>(mesh_.indices.size() - firstIndex);
    mesh_.parts.push_back({firstIndex, indexCount, std::move(material)});

    for (const Vec3& normal : Attribute("NORMAL", Vec3())) mesh_.normals.push_back(MirrorX(normal));
    if (!primitive_.attributes.contains("NORMAL")) WorkOutNormals(firstIndex);
    for (const Vec2& uv : Attribute("TEXCOORD_0", Vec2())) mesh_.uvs.push_back(uv);
    ReadColors();
    if (!mesh_.bones.empty()) ReadInfluences();
  }

 private:
  template <class T>
  std::vector<T> Attribute(const std::string& name, T fallback) const {
    const auto found = primitive_.attributes.find(name);
    // A missing attribute still gets one value for each vertex, which keeps the arrays as long as
    // the positions when a mesh mixes primitives with and without it.
    if (found == primitive_.attributes.end()) return std::vector<T>(count_, fallback);
    std::vector<T> values = file_.Read<T>(found->second);
    if (values.size() != count_) file_.Fail(name + " does not have one value for each vertex");
    return values;
  }

  void ReadTriangles() {
    std::vector<float> corners(count_);
    // Without indices the vertices are used in order: 0, 1, 2 and so on.
    std::iota(corners.begin(), corners.end(), 0.0f);
    if (primitive_.indices >= 0) corners = file_.ReadFloats(primitive_.indices, 1);
    for (const float corner : corners) {
      if (corner < 0 || corner >= count_) file_.Fail("a vertex index is out of range");
    }
    // Mirroring turns a triangle over, so two corners change places.
    const auto add = [&](size_t a, size_t b, size_t c) {
      // With 10 vertices already in the mesh, corners 0, 1, 2 are stored as 10, 12, 11.
      for (const size_t i : {a, c, b}) {
        mesh_.indices.push_back(first_ + static_cast<uint32_t>(corners[i]));
      }
    };
    for (size_t i = 0; i + 2 < corners.size(); ++i) {
      if (primitive_.mode == TINYGLTF_MODE_TRIANGLE_STRIP) {
        // Each second triangle of a strip runs the other way round, and swapping its last two
        // corners evens that out: i = 0 gives 0, 1, 2 and i = 1 gives 1, 3, 2.
        add(i, i + 1 + i % 2, i + 2 - i % 2);
      } else if (primitive_.mode == TINYGLTF_MODE_TRIANGLE_FAN) {
        add(0, i + 1, i + 2);
      } else if (i % 3 == 0) {
        add(i, i + 1, i + 2);
      }
    }
  }

  void WorkOutNormals(size_t firstIndex) {
    for (size_t i = firstIndex; i < mesh_.indices.size(); i += 3) {
      const uint32_t* corner = &mesh_.indices[i];
      const Vec3 origin = mesh_.positions[corner[0]];
      // Positions are mirrored and corners swapped by now, and the two cancel out, so the normal
      // points to the side that the file's winding means.
      const Vec3 normal =
          glm::cross(mesh_.positions[corner[1]] - origin, mesh_.positions[corner[2]] - origin);
      // Each face adds a unit normal, so large and small faces count the same at a shared vertex.
      // A face without area adds nothing.
      for (int k = 0; k < 3; ++k) mesh_.normals[corner[k]] += Normalized(normal);
    }
    // Earlier parts are finished, so only this primitive's vertices are normalised.
    for (Vec3& normal : std::span(mesh_.normals).subspan(first_)) normal = Normalized(normal);
  }

  void ReadColors() {
    Vec4 last(1);
    Color32 bytes;
    for (const Vec4& linear : Attribute("COLOR_0", Vec4(1))) {
      // Converts only when the colour differs from the previous vertex's, as neighbours are often
      // alike. A run of white at the start keeps the default `bytes`.
      if (std::exchange(last, linear) != linear) {
        const Vec4 color = glm::convertLinearToSRGB(linear, 2.4f);
        bytes = Color{color.r, color.g, color.b, color.a};
      }
      mesh_.colors.push_back(bytes);
    }
  }

  void ReadInfluences() {
    const std::vector<Vec4> joints = Attribute("JOINTS_0", Vec4());
    // Without weights, a vertex follows its first joint entirely.
    const std::vector<Vec4> weights = Attribute("WEIGHTS_0", Vec4(1, 0, 0, 0));
    for (size_t vertex = 0; vertex < count_; ++vertex) {
      Mesh::Influence& influence = mesh_.influences.emplace_back();
      const float sum = glm::dot(weights[vertex], Vec4(1));
      // Makes the weights add up to 1: (2, 1, 1, 0) becomes (0.5, 0.25, 0.25, 0). When they sum to
      // nothing, the influence keeps its own defaults.
      if (sum > 0) influence.weights = weights[vertex] / sum;
      for (int i = 0; i < 4; ++i) {
        // A slot without weight may hold any joint number in the file, so it is set to 0 instead
        // of being checked.
        const float joint = influence.weights[i] > 0 ? joints[vertex][i] : 0;
        if (joint < 0 || joint >= mesh_.bones.size()) file_.Fail("a joint index is out of range");
        // The narrowing relies on `ReadBones` holding the number of joints to `Mesh::kMaxBones`.
        influence.bones[i] = static_cast<uint8_t>(joint);
      }
    }
  }

  const GltfFile& file_;
  const tinygltf::Primitive& primitive_;
  Mesh& mesh_;
  const size_t first_;
  size_t count_ = 0;
};

// A skin belongs to a node in glTF, not to a mesh, so the first node that shows this mesh with a
// skin decides. No such node means no bones. Bones keep the order of the skin's joints, because
// the vertices refer to them by position.
std::vector<Mesh::Bone> ReadBones(const GltfFile& file, int mesh) {
  const auto& nodes = file.Data().nodes;
  const auto user = std::ranges::find_if(
      nodes, [&](const tinygltf::Node& node) { return node.mesh == mesh && node.skin >= 0; });
  if (user == nodes.end()) return {};

  const tinygltf::Skin& skin = file.At(file.Data().skins, user->skin, "skin");
  if (skin.joints.size() > Mesh::kMaxBones) {
    file.Fail(fmt::format("a skin has more than {} joints", Mesh::kMaxBones));
  }
  // Without bind matrices each joint gets the identity.
  const std::vector<Mat4> binds = skin.inverseBindMatrices < 0
                                      ? std::vector<Mat4>(skin.joints.size())
                                      : file.Read<Mat4>(skin.inverseBindMatrices);
  std::vector<Mesh::Bone> bones;
  for (const int joint : skin.joints) {
    // Fails when there are fewer matrices than joints.
    const Mat4& bind = file.At(binds, static_cast<int>(bones.size()), "inverse bind matrix");
    bones.push_back({file.NodeName(joint), MirrorX(bind)});
  }
  return bones;
}

/// The index of the coarse version that a mesh's extras name; -1 for none.
int CoarseIndexOf(const GltfFile& file, int mesh) {
  const tinygltf::Value& extras = file.Data().meshes[mesh].extras;
  if (!extras.Has("coarse") || !extras.Get("coarse").IsInt()) return -1;
  const int coarse = extras.Get("coarse").GetNumberAsInt();
  // Called only for its range check; the result is not needed.
  file.At(file.Data().meshes, coarse, "mesh");
  if (coarse == mesh) file.Fail(fmt::format("mesh {} is its own coarse version", mesh));
  return coarse;
}

/// The mesh whose skin each mesh follows: its own, or for a coarse version that of the mesh that
/// it stands for.
std::vector<int> SkinSources(const GltfFile& file) {
  std::vector<int> sources(file.Data().meshes.size());
  // Filled completely before the second loop, which may write to later entries. If mesh 0 names
  // mesh 1 as its coarse version, the result is {0, 0}; in a single loop, mesh 1 would then
  // overwrite its entry with itself.
  for (int mesh = 0; mesh < static_cast<int>(sources.size()); ++mesh) sources[mesh] = mesh;
  for (int mesh = 0; mesh < static_cast<int>(sources.size()); ++mesh) {
    if (const int coarse = CoarseIndexOf(file, mesh); coarse >= 0) sources[coarse] = mesh;
  }
  return sources;
}

void LinkCoarseVersions(const GltfFile& file, const std::vector<std::shared_ptr<Mesh>>& meshes) {
  for (int mesh = 0; mesh < static_cast<int>(meshes.size()); ++mesh) {
    const int coarse = CoarseIndexOf(file, mesh);
    if (coarse < 0) continue;
    // A coarse version stands in part by part, so both must have the same number of parts.
    if (meshes[coarse]->parts.size() != meshes[mesh]->parts.size()) {
      file.Fail(
          fmt::format("mesh {} has other parts than mesh {}, which it stands for", coarse, mesh));
    }
    meshes[mesh]->coarse = meshes[coarse];
  }
}

}  // namespace

std::vector<Asset<Mesh>> ReadGltfMeshes(const GltfFile& file) {
  const std::vector<std::shared_ptr<Material>> materials = ReadGltfMaterials(file);
  std::vector<std::shared_ptr<Mesh>> meshes;
  const std::vector<int> skins = SkinSources(file);
  UniqueNames names;
  for (const tinygltf::Mesh& source : file.Data().meshes) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = names.Take(source.name, "Mesh");
    // Must precede the primitives, which read influences only if the mesh has bones.
    // `meshes.size()` is the index of the mesh being built, so each source has to add exactly one
    // mesh.
    mesh->bones = ReadBones(file, skins[meshes.size()]);
    for (const tinygltf::Primitive& primitive : source.primitives) {
      // Points and lines have lower mode numbers and are left out, as are primitives without
      // positions.
      if (primitive.mode < TINYGLTF_MODE_TRIANGLES) continue;
      if (!primitive.attributes.contains("POSITION")) continue;
      // Checked against the file's own list, because `materials` is one longer and would accept an
      // index just past the end.
      if (primitive.material >= 0) file.At(file.Data().materials, primitive.material, "material");
      PrimitiveReader(file, primitive, *mesh)
          .Read(primitive.material < 0 ? materials.back() : materials[primitive.material]);
    }
    mesh->RecalculateBounds();
    meshes.push_back(std::move(mesh));
  }
  LinkCoarseVersions(file, meshes);
  return {meshes.begin(), meshes.end()};
}

}  // namespace engine
