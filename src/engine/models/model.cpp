/*
 * Turns a glTF file into a Model: meshes and clips come from the glTF readers, and SceneReader
 * then walks the node tree to write an object document that names those meshes. A mesh or clip
 * asked for by itself is picked out of the whole model, which is loaded through the asset source.
 */
#include "engine/models/model.h"

#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include "engine/models/gltf_readers.h"

namespace engine {
namespace {

template <class Vector>
DataNode ToList(Vector vector) {
  DataNode list = DataNode::List();
  for (int i = 0; i < vector.length(); ++i) list.Append(static_cast<double>(vector[i]));
  return list;
}

/// Writes the nodes of a file's scene as an object document.
class SceneReader {
 public:
  SceneReader(const GltfFile& file, const Model& model) : file_(file), model_(model) {}

  DataNode Read() {
    const tinygltf::Model& data = file_.Data();
    DataNode root = DataNode::Map();
    // Without a default scene the first one is read; without scenes either, the bare root is the
    // result.
    if (data.scenes.empty() && data.defaultScene < 0) return root;
    root.Set("children",
             ReadNodes(file_.At(data.scenes, std::max(data.defaultScene, 0), "scene").nodes, 0));
    return root;
  }

 private:
  static constexpr int kMaxDepth = 100;

  DataNode ReadNodes(const std::vector<int>& indices, int depth) {
    if (depth > kMaxDepth) file_.Fail("nodes are nested too deeply");
    DataNode objects = DataNode::List();
    for (const int index : indices) {
      const tinygltf::Node& node = file_.At(file_.Data().nodes, index, "node");
      // Each node may be reached once. This stops a cycle on its first return to a node, while
      // kMaxDepth bounds long chains that have no cycle.
      if (!seen_.insert(index).second) {
        file_.Fail(fmt::format("node {} is its own ancestor or has two parents", index));
      }
      // With children it is kept, or they would be lost.
      if (node.name == AnimationClip::kRootMotionNode && node.children.empty()) continue;
      DataNode& object = objects.Append(DataNode::Map());
      object.Set("name", file_.NodeName(index));
      WritePlacement(node, object);
      if (node.mesh >= 0) object.Set("components", RendererOf(node, depth));
      if (!node.children.empty()) object.Set("children", ReadNodes(node.children, depth + 1));
    }
    return objects;
  }

  // Takes the matrix apart first and lets separate values replace its parts. Mirroring changes
  // position and rotation but leaves the scale as it is; skew and perspective are dropped.
  static void WritePlacement(const tinygltf::Node& node, DataNode& object) {
    Vec3 position;
    Quat rotation;
    Vec3 scale(1);
    if (node.matrix.size() == 16) {
      Vec3 skew;
      Vec4 perspective;
      glm::decompose(Mat4(glm::make_mat4(node.matrix.data())), scale, rotation, position, skew,
                     perspective);
    }
    if (node.translation.size() == 3) position = glm::make_vec3(node.translation.data());
    if (node.scale.size() == 3) scale = glm::make_vec3(node.scale.data());
    // glTF stores x, y, z, w, while the constructor takes w first.
    if (const auto& q = node.rotation; q.size() == 4) rotation = Quat(q[3], q[0], q[1], q[2]);
    rotation = MirrorX(rotation);
    object.Set("position", ToList(MirrorX(position)));
    object.Set("rotation", ToList(Vec4(rotation.x, rotation.y, rotation.z, rotation.w)));
    object.Set("scale", ToList(scale));
  }

  DataNode RendererOf(const tinygltf::Node& node, int depth) const {
    const Mesh& mesh = *file_.At(model_.meshes, node.mesh, "mesh");
    const bool skinned = node.skin >= 0;
    DataNode components = DataNode::Map();
    DataNode& fields =
        components.Set(skinned ? "SkinnedMeshRenderer" : "MeshRenderer", DataNode::Map());
    fields.Set("mesh", file_.Path() + '#' + mesh.name);
    // Left out of the document unless the file sets it.
    if (node.extras.Has("castShadows")) {
      fields.Set("castShadows", node.extras.Get("castShadows").Get<bool>());
    }
    if (skinned) {
      // Leads from the object up to the document's root. A node of the scene itself has depth 0
      // and gives ".."; one two levels further down gives "../../..".
      std::string pathToRoot = "..";
      for (int i = 0; i < depth; ++i) pathToRoot += "/..";
      fields.Set("skeleton", pathToRoot);
    }
    return components;
  }

  const GltfFile& file_;
  const Model& model_;
  std::set<int> seen_;
};

/// The item of that name, or the first for an empty name; null on a miss.
template <class T>
Asset<T> Named(const std::vector<Asset<T>>& items, const std::string& name) {
  const auto found = std::ranges::find_if(
      items, [&](const Asset<T>& item) { return name.empty() || item->name == name; });
  return found == items.end() ? nullptr : *found;
}

}  // namespace

Asset<Model> Model::Decode(const AssetFile& file) {
  const GltfFile gltf(file);
  auto model = std::make_shared<Model>();
  model->meshes = ReadGltfMeshes(gltf);
  model->clips = ReadGltfClips(gltf);
  // After the meshes, since renderers look up mesh names in model->meshes.
  model->objects = SceneReader(gltf, *model).Read();
  model->objects.SetPlace(std::make_shared<std::string>(file.path), 1);
  return model;
}

Asset<Mesh> Mesh::Decode(const AssetFile& file) {
  // An empty part picks the first mesh, and an unknown name gives null.
  return Named(file.source.Load<Model>(file.path)->meshes, file.part);
}

Asset<AnimationClip> AnimationClip::Decode(const AssetFile& file) {
  return Named(file.source.Load<Model>(file.path)->clips, file.part);
}

}  // namespace engine
