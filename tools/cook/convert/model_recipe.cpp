/*
 * Cooks a JSON model recipe into the bytes of a binary glTF file. CookModel expands the document,
 * replaces groups of parts by their members, reads the result into plain specs and hands them to a
 * ModelBuilder, whose GlbModel goes to WriteGlb. The builder works in a fixed order of bones,
 * objects, parts, coarse meshes and clips, because later steps look up what earlier ones have
 * registered. Nodes, joints and meshes refer to one another by index, so those lists only grow at
 * the end. Mistakes in the recipe end in `Fail` on a node of the document.
 */
#include "cook/convert/model_recipe.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <stdexcept>

#include "cook/convert/glb_writer.h"
#include "cook/convert/shapes.h"
#include "engine/models/animation_clip.h"
#include "engine/templates/document_expander.h"

namespace zavudu::cook {
namespace {

using engine::DataNode;
using engine::Mat4;
using engine::Quat;
using engine::Vec3;

/// A bone of the skeleton, or an empty object: placed from its parent.
struct NodeSpec {
  void Fields(engine::FieldList& fields) {
    fields.Require("name", name);
    fields.Add("parent", parent);
    fields.Add("position", position);
    fields.Add("rotation", rotation);
    fields.Add("scale", scale);
  }
  std::string name;
  // Empty for a root. Otherwise it names a bone or object listed earlier; a bone can only follow
  // another bone, since all bones are added before the objects.
  std::string parent;
  Vec3 position;
  Quat rotation;
  Vec3 scale{1};
};

// A solid and where it goes. The shape's fields stand in the part itself, and the placement is
// relative to the part's bone or node, or to the model's origin when it names neither.
struct PartSpec {
  void Fields(engine::FieldList& fields) {
    fields.Require("shape", shape.kind);
    fields.Add("size", shape.size);
    fields.Add("radius", shape.radius);
    fields.Add("height", shape.height);
    fields.Add("taper", shape.taper);
    fields.Add("sides", shape.sides);
    fields.Add("detail", shape.detail);
    fields.Add("jitter", shape.jitter);
    fields.Add("seed", shape.seed);
    fields.Add("position", position);
    fields.Add("rotation", rotation);
    fields.Add("scale", scale);
    fields.Add("color", color);
    fields.Add("unlit", unlit);
    fields.Add("bone", bone);
    fields.Add("node", node);
    fields.Add("mesh", mesh);
  }
  ShapeSpec shape;
  Vec3 position;
  Quat rotation;
  Vec3 scale{1};
  engine::Color color = engine::Color::White();
  bool unlit = false;
  std::string bone;
  std::string node;
  // Parts with the same `mesh` are joined into one, those on bones apart from the others. A part
  // on a `node` goes into a mesh with the node's name instead, and this field is ignored.
  std::string mesh = "Body";
};

/// Keys of one bone or object: each [time, [x, y, z]]. Rotations are degrees turned from the rest
/// pose, positions are added to it, scales replace it.
struct TrackSpec {
  void Fields(engine::FieldList& fields) {
    fields.Add("rotation", rotation);
    fields.Add("position", position);
    fields.Add("scale", scale);
  }
  // A track that is left out stays an empty list, for which AddChannel adds no channel.
  DataNode rotation = DataNode::List();
  DataNode position = DataNode::List();
  DataNode scale = DataNode::List();
};

struct ClipSpec {
  void Fields(engine::FieldList& fields) {
    fields.Require("length", length);
    fields.Add("loop", loop);
    fields.Add("keys", keys);
    fields.Add("rootMotion", rootMotion);
  }
  float length = 1;
  bool loop = false;
  std::map<std::string, TrackSpec> keys;
  /// Keys of where the whole figure has got to, [time, [x, y, z]].
  DataNode rootMotion = DataNode::List();
};

struct Recipe {
  void Fields(engine::FieldList& fields) {
    fields.Add("bones", bones);
    fields.Add("nodes", nodes);
    fields.Add("parts", parts);
    fields.Add("clips", clips);
    fields.Add("castShadows", castShadows);
  }
  std::vector<NodeSpec> bones;
  std::vector<NodeSpec> nodes;
  std::vector<PartSpec> parts;
  // A map, so clips reach the model in the order of their names, not of the recipe.
  std::map<std::string, ClipSpec> clips;
  bool castShadows = true;
};

/// Builds the model from a recipe; `document` places its errors.
class ModelBuilder {
 public:
  // Keeps references to both arguments, which must outlive the builder.
  ModelBuilder(const Recipe& recipe, const DataNode& document)
      : recipe_(recipe), document_(document) {}

  // Call it once, as it moves the model out of the builder. "Paint" goes in first because AddPart
  // gives material 0 to every part that is not unlit.
  GlbModel Build() {
    model_.castShadows = recipe_.castShadows;
    model_.materials.push_back({"Paint"});
    for (const NodeSpec& bone : recipe_.bones) AddNode(bone, true);
    for (const NodeSpec& node : recipe_.nodes) AddNode(node, false);
    for (const PartSpec& part : recipe_.parts) AddPart(part);
    AddCoarseVersions();
    for (const auto& [name, clip] : recipe_.clips) AddClip(name, clip);
    return std::move(model_);
  }

 private:
  // Adds a node and its matrix in the model's space, which is the parent's matrix times its own. A
  // bone also gets a joint number and the inverse of that matrix, which takes a vertex from the
  // model's space to the bone's at rest.
  void AddNode(const NodeSpec& spec, bool bone) {
    if (nodes_.contains(spec.name)) document_.Fail("\"" + spec.name + "\" is named twice");
    GlbModel::Node node{spec.name, -1, spec.position, spec.rotation, spec.scale};
    Mat4 parent(1);
    if (!spec.parent.empty()) {
      node.parent = NodeIndex(spec.parent);
      parent = globals_[node.parent];
    }
    const int index = static_cast<int>(model_.nodes.size());
    nodes_[spec.name] = index;
    // `globals_` runs in step with `model_.nodes` only while nodes come from here. MeshFor and
    // RootMotionNode add nodes without a matrix, so every AddNode has to come before them.
    globals_.push_back(parent * engine::ComposeMatrix(spec.position, spec.rotation, spec.scale));
    model_.nodes.push_back(node);
    if (!bone) return;
    joints_[spec.name] = static_cast<uint16_t>(model_.joints.size());
    model_.joints.push_back(index);
    model_.inverseBinds.push_back(glm::inverse(globals_.back()));
  }

  // Knows only the nodes in `nodes_`. The objects that MeshFor makes for loose parts are not among
  // them, so neither a part nor a clip can name those.
  int NodeIndex(const std::string& name) const {
    const auto found = nodes_.find(name);
    if (found == nodes_.end()) document_.Fail("there is no bone or object \"" + name + "\" before");
    return found->second;
  }

  // Adds the part's faces to its mesh and, if it follows a bone or node, a coarser set to that
  // mesh's coarse version. Vertices on a bone are stored in the model's space, as the inverse
  // binds expect; those on a node stay in the node's own space, because the node carries the mesh.
  void AddPart(const PartSpec& part) {
    if (!part.bone.empty() && !part.node.empty()) document_.Fail("a part has a bone or a node");
    std::vector<Face> faces;
    try {
      faces = ShapeFaces(part.shape);
    } catch (const std::invalid_argument& error) {
      document_.Fail(error.what());
    }
    Mat4 placement = engine::ComposeMatrix(part.position, part.rotation, part.scale);
    GlbModel::Mesh* mesh = nullptr;
    int joint = -1;
    if (!part.bone.empty()) {
      const auto found = joints_.find(part.bone);
      if (found == joints_.end()) document_.Fail("there is no bone \"" + part.bone + "\"");
      joint = found->second;
      // With an unturned bone at (0, 1, 0) and a part at (0, 0.5, 0), the vertices lie round (0,
      // 1.5, 0).
      placement = globals_[model_.joints[joint]] * placement;
      mesh = &MeshFor(part.mesh, -1, true);
    } else {
      mesh = &MeshFor(part.node.empty() ? part.mesh : part.node,
                      part.node.empty() ? -1 : NodeIndex(part.node), false);
    }
    const uint32_t material = part.unlit ? GlowMaterial() : 0;
    // Triangles are listed by material, so the first unlit part of a mesh makes room for list 1,
    // even if list 0 stays empty.
    if (mesh->triangles.size() <= material) mesh->triangles.resize(material + 1);
    for (const Face& face : faces) AddFace(face, placement, part, joint, material, *mesh);
    // What is carried by a bone or a node moves with a figure, which is often seen small.
    if (joint < 0 && part.node.empty()) return;
    // No mesh has been added since MeshFor returned, so the pointer still holds and its distance
    // from the start is the index.
    const int index = static_cast<int>(mesh - model_.meshes.data());
    GlbModel::Mesh& coarse =
        coarse_.try_emplace(index, GlbModel::Mesh{mesh->name + "_coarse"}).first->second;
    coarse.triangles.resize(mesh->triangles.size());
    // This needs no `try`: Coarser keeps every value within the limits that ShapeFaces has already
    // checked for this part.
    for (const Face& face : ShapeFaces(Coarser(part.shape))) {
      AddFace(face, placement, part, joint, material, coarse);
    }
  }

  /// A figure drawn small looks the same with far fewer faces; the meshes that move with it get
  /// coarse versions wherever that saves a fifth of the triangles.
  void AddCoarseVersions() {
    for (auto& [index, coarse] : coarse_) {
      GlbModel::Mesh& mesh = model_.meshes[index];
      // Each triangle has three vertices of its own, so positions stand for triangles. Against 300
      // in the mesh, a coarse version with 240 is kept (1200 is not above 1200) and one with 243
      // is dropped. A mesh made only of boxes gets none, as Coarser leaves boxes unchanged.
      if (coarse.positions.size() * 5 > mesh.positions.size() * 4) continue;
      coarse.triangles.resize(mesh.triangles.size());
      // Set before the `push_back`, which may move the meshes and leave `mesh` dangling. Adding at
      // the end keeps the indexes in `coarse_` right.
      mesh.coarse = static_cast<int>(model_.meshes.size());
      model_.meshes.push_back(std::move(coarse));
    }
  }

  /// The mesh of that name, made on first use; a static one is on `node`, or on a new object.
  GlbModel::Mesh& MeshFor(const std::string& name, int node, bool skinned) {
    // The prefix keeps a skinned and a static mesh of one name apart, so that in any mesh either
    // all vertices have a joint or none has.
    const std::string key = (skinned ? "skinned:" : "static:") + name;
    if (const auto found = meshes_.find(key); found != meshes_.end()) {
      return model_.meshes[found->second];
    }
    const int index = static_cast<int>(model_.meshes.size());
    meshes_[key] = index;
    model_.meshes.push_back({name});
    if (node < 0) {
      node = static_cast<int>(model_.nodes.size());
      model_.nodes.push_back({name});
      model_.nodes.back().skinned = skinned;
    }
    model_.nodes[node].mesh = index;
    // The reference holds only until the next mesh is added, which may move them all.
    return model_.meshes[index];
  }

  // Made when the first unlit part asks for it, and always material 1, as Build has put "Paint" at
  // 0.
  uint32_t GlowMaterial() {
    if (model_.materials.size() == 1) model_.materials.push_back({"Glow", true});
    return 1;
  }

  // Splits a convex face into a fan round its first corner: a quad 0 1 2 3 becomes 0 1 2 and 0 2
  // 3. Every triangle gets its own vertices and normal, which gives flat shading and also suits a
  // quad that jitter has bent.
  static void AddFace(const Face& face, const Mat4& placement, const PartSpec& part, int joint,
                      uint32_t material, GlbModel::Mesh& mesh) {
    // A placement that mirrors, such as a scale of (-1, 1, 1), reverses the winding. Swapping two
    // corners restores it, and has to happen before the normal is worked out from them.
    const bool mirrored = glm::determinant(placement) < 0;
    for (size_t i = 1; i + 1 < face.size(); ++i) {
      Vec3 corners[3] = {engine::TransformPoint(placement, face[0]),
                         engine::TransformPoint(placement, face[i]),
                         engine::TransformPoint(placement, face[i + 1])};
      if (mirrored) std::swap(corners[1], corners[2]);
      const Vec3 normal =
          engine::Normalized(glm::cross(corners[1] - corners[0], corners[2] - corners[0]));
      for (const Vec3& corner : corners) {
        mesh.triangles[material].push_back(static_cast<uint32_t>(mesh.positions.size()));
        mesh.positions.push_back(corner);
        mesh.normals.push_back(normal);
        mesh.colors.emplace_back(part.color.r, part.color.g, part.color.b, part.color.a);
        if (joint >= 0) mesh.joints.push_back(static_cast<uint16_t>(joint));
      }
    }
  }

  // Turns the recipe's keys into full local values, because a glTF channel replaces a node's
  // property and does not add to it. With a rest position of (0, 1, 0), a position key of (0, 0.5,
  // 0) is stored as (0, 1.5, 0).
  void AddClip(const std::string& name, const ClipSpec& spec) {
    if (spec.length <= 0) document_.Fail("clip \"" + name + "\" lasts longer than 0");
    GlbModel::Clip clip{name, spec.loop};
    for (const auto& [target, track] : spec.keys) {
      const int node = NodeIndex(target);
      // Used only within this pass of the loop; RootMotionNode below may add a node, which can
      // move the others.
      const GlbModel::Node& rest = model_.nodes[node];
      AddChannel(clip, node, GlbModel::Path::Rotation, track.rotation, spec.length,
                 [&](Vec3 degrees) {
                   // The turn stands on the right, so it is made about the node's own axes at
                   // rest, not about its parent's.
                   const Quat q = rest.rotation * engine::FromEuler(degrees);
                   return engine::Vec4(q.x, q.y, q.z, q.w);
                 });
      AddChannel(clip, node, GlbModel::Path::Translation, track.position, spec.length,
                 [&](Vec3 offset) { return engine::Vec4(rest.position + offset, 0); });
      AddChannel(clip, node, GlbModel::Path::Scale, track.scale, spec.length,
                 [](Vec3 scale) { return engine::Vec4(scale, 0); });
    }
    if (!spec.rootMotion.AsList().empty()) {
      AddChannel(clip, RootMotionNode(), GlbModel::Path::Translation, spec.rootMotion, spec.length,
                 [](Vec3 position) { return engine::Vec4(position, 0); });
    }
    model_.clips.push_back(std::move(clip));
  }

  // Checks one track, converts its keys with `convert` and adds them as a channel. An empty track
  // adds nothing, and the clip then leaves that property alone.
  template <class Convert>
  static void AddChannel(GlbModel::Clip& clip, int node, GlbModel::Path path, const DataNode& keys,
                         float length, Convert convert) {
    if (keys.AsList().empty()) return;
    GlbModel::Channel channel{node, path};
    for (const DataNode& key : keys.AsList()) {
      const auto& pair = key.AsList();
      if (pair.size() != 2) key.Fail("a key is [time, [x, y, z]]");
      const float time = pair[0].AsFloat();
      // Two keys may share a time; only a step back fails.
      if (time < 0 || time > length || (!channel.times.empty() && time < channel.times.back())) {
        key.Fail("key times rise from 0 to the clip's length");
      }
      channel.times.push_back(time);
      channel.values.push_back(convert(engine::ReadValue<Vec3>(pair[1])));
    }
    // Every channel spans the whole clip, so that the clip lasts as long as it says.
    if (channel.times.front() > 0) {
      // In a clip of length 2, keys at 0.5 and 1.5 become 0, 0.5, 1.5 and 2, with the first and
      // last values held at the ends.
      channel.times.insert(channel.times.begin(), 0);
      channel.values.insert(channel.values.begin(), channel.values.front());
    }
    if (channel.times.back() < length) {
      channel.times.push_back(length);
      channel.values.push_back(channel.values.back());
    }
    clip.channels.push_back(std::move(channel));
  }

  // The recipe may declare this node itself. Otherwise the first clip with root motion adds it,
  // without a parent, and later clips find it in `nodes_`.
  int RootMotionNode() {
    const std::string name(engine::AnimationClip::kRootMotionNode);
    if (const auto found = nodes_.find(name); found != nodes_.end()) return found->second;
    nodes_[name] = static_cast<int>(model_.nodes.size());
    model_.nodes.push_back({name});
    return nodes_[name];
  }

  const Recipe& recipe_;
  const DataNode& document_;
  GlbModel model_;
  std::map<std::string, int> nodes_;
  std::vector<Mat4> globals_;
  std::map<std::string, uint16_t> joints_;
  std::map<std::string, int> meshes_;
  /// The coarse versions of the meshes that have them, by index, while they are made.
  std::map<int, GlbModel::Mesh> coarse_;
};

/// A part that lists `parts` of its own is a group, which stands for them: so an included file can
/// give several parts at once.
void FlattenGroups(DataNode& parts) {
  if (!parts.IsList()) return;
  // The order stays as written: a, a group of b and a group of c, then d becomes a, b, c, d. Only
  // the members are taken over, so a group's other fields have no effect on them.
  std::vector<DataNode> flat;
  for (DataNode& part : parts.Items()) {
    DataNode* members = part.IsMap() ? part.Find("parts") : nullptr;
    if (!members) {
      flat.push_back(std::move(part));
      continue;
    }
    FlattenGroups(*members);
    std::ranges::move(members->Items(), std::back_inserter(flat));
  }
  parts.Items() = std::move(flat);
}

}  // namespace

std::string CookModel(const engine::AssetFile& file) {
  DataNode document = ExpandDocument(file.ReadJson(), file.source, ".model.json");
  // Comes before the fields are read, since PartSpec requires a shape, which a group need not
  // have.
  if (DataNode* parts = document.IsMap() ? document.Find("parts") : nullptr) FlattenGroups(*parts);
  const auto recipe = engine::ReadValue<Recipe>(document);
  if (recipe.bones.size() > 64) document.Fail("a model has at most 64 bones");
  // Bones alone are not enough, but bones with clips are, even without a part to draw.
  if (recipe.parts.empty() && recipe.nodes.empty() && recipe.clips.empty()) {
    document.Fail("a model has parts, objects or clips");
  }
  return WriteGlb(ModelBuilder(recipe, document).Build());
}

}  // namespace zavudu::cook
