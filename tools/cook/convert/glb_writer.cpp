/*
 * Writes a model as a binary glTF file held in a string. Materials, meshes, nodes, the skin and
 * the clips are each copied into a tinygltf model, which is then serialized in one go. Vertex,
 * index, bind and key data pass through one helper that packs them into a single buffer and
 * answers with accessor indices. Space is mirrored along x on the way, and this must be done alike
 * for vertices, nodes, bind matrices and animation keys, or they no longer fit together. Lists
 * keep their source order, because they refer to one another by index.
 */
#include "cook/convert/glb_writer.h"

#include <tiny_gltf.h>

#include <cstring>
#include <glm/gtc/color_space.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <sstream>
#include <stdexcept>

namespace zavudu::cook {
namespace {

using engine::Vec3;
using engine::Vec4;

// glTF is right-handed: mirroring x takes the engine's space there and back.
Vec3 Mirror(Vec3 v) { return {-v.x, v.y, v.z}; }
// Mirroring x keeps a turn about the x axis and reverses turns about y and z: a quarter turn about
// y, (w 0.707, y 0.707), becomes (w 0.707, y -0.707).
engine::Quat Mirror(engine::Quat q) { return {q.w, q.x, -q.y, -q.z}; }
// The mirror is its own inverse, so the product goes into engine space, applies `m` and comes
// back. A shift of 5 along x becomes a shift of -5.
engine::Mat4 Mirror(const engine::Mat4& m) {
  const engine::Mat4 mirror = engine::ComposeMatrix({}, {}, {-1, 1, 1});
  return mirror * m * mirror;
}

/// Gathers the bytes of every accessor into the one buffer of a binary file.
class Accessors {
 public:
  explicit Accessors(tinygltf::Model& model) : model_(model) { model_.buffers.emplace_back(); }

  /// `width` floats for each element; positions also get their bounds.
  int Floats(const std::vector<float>& values, int type, int width, bool bounds = false) {
    tinygltf::Accessor& accessor = Add(values.data(), values.size() * sizeof(float),
                                       TINYGLTF_COMPONENT_TYPE_FLOAT, type, values.size() / width);
    // glTF demands bounds for positions and key times. Values are interleaved, so `i % width`
    // picks the component: with a width of 3, value 7 is the y of the third vector. Starting from
    // the opposite extremes lets the first value replace both.
    if (bounds) {
      accessor.minValues.assign(width, std::numeric_limits<double>::max());
      accessor.maxValues.assign(width, std::numeric_limits<double>::lowest());
      for (size_t i = 0; i < values.size(); ++i) {
        accessor.minValues[i % width] = std::min<double>(accessor.minValues[i % width], values[i]);
        accessor.maxValues[i % width] = std::max<double>(accessor.maxValues[i % width], values[i]);
      }
    }
    return static_cast<int>(model_.accessors.size() - 1);
  }
  int Shorts(const std::vector<uint16_t>& values) {
    Add(values.data(), values.size() * sizeof(uint16_t), TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT,
        TINYGLTF_TYPE_VEC4, values.size() / 4);
    return static_cast<int>(model_.accessors.size() - 1);
  }
  int Indices(const std::vector<uint32_t>& values) {
    Add(values.data(), values.size() * sizeof(uint32_t), TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT,
        TINYGLTF_TYPE_SCALAR, values.size());
    return static_cast<int>(model_.accessors.size() - 1);
  }

 private:
  // The returned reference holds only until the next accessor is added, since the list may then
  // move.
  tinygltf::Accessor& Add(const void* data, size_t size, int component, int type, size_t count) {
    std::vector<unsigned char>& bytes = model_.buffers.front().data;
    // Each view starts at a multiple of 4, as floats and 32-bit indices need: 10 bytes used are
    // padded to 12.
    bytes.resize((bytes.size() + 3) / 4 * 4);
    tinygltf::BufferView& view = model_.bufferViews.emplace_back();
    view.buffer = 0;
    view.byteOffset = bytes.size();
    view.byteLength = size;
    bytes.resize(bytes.size() + size);
    // The address is taken after the resize, which may have moved the bytes.
    std::memcpy(bytes.data() + view.byteOffset, data, size);
    tinygltf::Accessor& accessor = model_.accessors.emplace_back();
    accessor.bufferView = static_cast<int>(model_.bufferViews.size() - 1);
    accessor.componentType = component;
    accessor.type = type;
    accessor.count = count;
    return accessor;
  }

  tinygltf::Model& model_;
};

std::vector<float> Flatten(const std::vector<Vec3>& vectors, bool mirror) {
  std::vector<float> floats;
  for (const Vec3& v : vectors) {
    const Vec3 out = mirror ? Mirror(v) : v;
    floats.insert(floats.end(), {out.x, out.y, out.z});
  }
  return floats;
}

void WriteMaterials(const GlbModel& source, tinygltf::Model& model) {
  for (const GlbModel::Material& material : source.materials) {
    tinygltf::Material& out = model.materials.emplace_back();
    out.name = material.name;
    out.pbrMetallicRoughness.baseColorFactor = {1, 1, 1, 1};
    // glTF takes a missing metallic factor as 1, so 0 is written out. The white base colour leaves
    // the vertex colours as they are.
    out.pbrMetallicRoughness.metallicFactor = 0;
    if (material.unlit)
      out.extensions["KHR_materials_unlit"] = tinygltf::Value(tinygltf::Value::Object());
  }
  if (!source.materials.empty() &&
      std::ranges::any_of(source.materials, &GlbModel::Material::unlit)) {
    model.extensionsUsed.push_back("KHR_materials_unlit");
  }
}

void WriteMesh(const GlbModel::Mesh& mesh, Accessors& accessors, tinygltf::Model& model) {
  tinygltf::Mesh& out = model.meshes.emplace_back();
  out.name = mesh.name;
  if (mesh.coarse >= 0) {
    out.extras = tinygltf::Value(tinygltf::Value::Object{{"coarse", tinygltf::Value(mesh.coarse)}});
  }
  // The attributes are stored once and shared by the mesh's primitives, which differ only in
  // indices and material. Normals and colours must match the positions in number.
  std::map<std::string, int> attributes = {
      {"POSITION", accessors.Floats(Flatten(mesh.positions, true), TINYGLTF_TYPE_VEC3, 3, true)},
      {"NORMAL", accessors.Floats(Flatten(mesh.normals, true), TINYGLTF_TYPE_VEC3, 3)}};
  std::vector<float> colors;
  for (const Vec4& color : mesh.colors) {
    // glTF reads vertex colours as linear: an sRGB 0.5 becomes about 0.214, while alpha is kept.
    const Vec4 linear = glm::convertSRGBToLinear(color, 2.4f);
    colors.insert(colors.end(), {linear.r, linear.g, linear.b, linear.a});
  }
  attributes["COLOR_0"] = accessors.Floats(colors, TINYGLTF_TYPE_VEC4, 4);
  if (!mesh.joints.empty()) {
    std::vector<uint16_t> joints;
    std::vector<float> weights;
    for (const uint16_t joint : mesh.joints) {
      // Each vertex follows a single joint with full weight, and the three spare slots are zero.
      // The number is a place in the skin's joint list, not a node index.
      joints.insert(joints.end(), {joint, 0, 0, 0});
      weights.insert(weights.end(), {1, 0, 0, 0});
    }
    attributes["JOINTS_0"] = accessors.Shorts(joints);
    attributes["WEIGHTS_0"] = accessors.Floats(weights, TINYGLTF_TYPE_VEC4, 4);
  }
  // The position in the outer list is the material's index. Empty lists still count towards it but
  // make no primitive.
  for (size_t material = 0; material < mesh.triangles.size(); ++material) {
    if (mesh.triangles[material].empty()) continue;
    // Mirroring turns each triangle over, so two of its corners change places.
    std::vector<uint32_t> indices = mesh.triangles[material];
    for (size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    tinygltf::Primitive& primitive = out.primitives.emplace_back();
    primitive.attributes = attributes;
    primitive.indices = accessors.Indices(indices);
    primitive.material = static_cast<int>(material);
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
  }
}

void WriteNodes(const GlbModel& source, tinygltf::Model& model) {
  tinygltf::Scene& scene = model.scenes.emplace_back();
  for (size_t i = 0; i < source.nodes.size(); ++i) {
    const GlbModel::Node& node = source.nodes[i];
    tinygltf::Node& out = model.nodes.emplace_back();
    out.name = node.name;
    const Vec3 position = Mirror(node.position);
    const engine::Quat rotation = Mirror(node.rotation);
    out.translation = {position.x, position.y, position.z};
    out.rotation = {rotation.x, rotation.y, rotation.z, rotation.w};
    // Scale is not mirrored: the two sign changes along x cancel out.
    out.scale = {node.scale.x, node.scale.y, node.scale.z};
    out.mesh = node.mesh;
    // There is at most one skin, so its index is 0, and a skinned node needs the model to have
    // joints.
    if (node.skinned) out.skin = 0;
    if (node.mesh >= 0 && !source.castShadows) {
      out.extras =
          tinygltf::Value(tinygltf::Value::Object{{"castShadows", tinygltf::Value(false)}});
    }
    if (node.parent < 0) {
      scene.nodes.push_back(static_cast<int>(i));
    } else {
      // A parent must come before its children, as its node has to exist by now. Otherwise `at`
      // throws: node 2 with parent 5 finds only three nodes.
      model.nodes.at(node.parent).children.push_back(static_cast<int>(i));
    }
  }
  model.defaultScene = 0;
}

void WriteSkin(const GlbModel& source, Accessors& accessors, tinygltf::Model& model) {
  if (source.joints.empty()) return;
  tinygltf::Skin& skin = model.skins.emplace_back();
  skin.joints = source.joints;
  skin.skeleton = source.joints.front();
  std::vector<float> matrices;
  // The matrices must be in the order of the joints, one for each.
  for (const engine::Mat4& bind : source.inverseBinds) {
    const engine::Mat4 mirrored = Mirror(bind);
    // Both ends of the range must point into the same matrix, hence the named local.
    matrices.insert(matrices.end(), glm::value_ptr(mirrored), glm::value_ptr(mirrored) + 16);
  }
  skin.inverseBindMatrices = accessors.Floats(matrices, TINYGLTF_TYPE_MAT4, 16);
}

void WriteClips(const GlbModel& source, Accessors& accessors, tinygltf::Model& model) {
  for (const GlbModel::Clip& clip : source.clips) {
    tinygltf::Animation& out = model.animations.emplace_back();
    out.name = clip.name;
    if (clip.loop)
      out.extras = tinygltf::Value(tinygltf::Value::Object{{"loop", tinygltf::Value(true)}});
    for (const GlbModel::Channel& channel : clip.channels) {
      const bool rotation = channel.path == GlbModel::Path::Rotation;
      std::vector<float> values;
      for (const Vec4& value : channel.values) {
        if (rotation) {
          // Keys hold a rotation as x, y, z, w, but the quaternion's constructor takes w first.
          // glTF wants w last again.
          const engine::Quat q = Mirror(engine::Quat(value.w, value.x, value.y, value.z));
          values.insert(values.end(), {q.x, q.y, q.z, q.w});
        } else {
          const Vec3 v =
              channel.path == GlbModel::Path::Translation ? Mirror(Vec3(value)) : Vec3(value);
          values.insert(values.end(), {v.x, v.y, v.z});
        }
      }
      tinygltf::AnimationSampler& sampler = out.samplers.emplace_back();
      sampler.input = accessors.Floats(channel.times, TINYGLTF_TYPE_SCALAR, 1, true);
      sampler.output = accessors.Floats(values, rotation ? TINYGLTF_TYPE_VEC4 : TINYGLTF_TYPE_VEC3,
                                        rotation ? 4 : 3);
      sampler.interpolation = "LINEAR";
      tinygltf::AnimationChannel& target = out.channels.emplace_back();
      // Sampler indices count within their own animation, so they start at 0 for each clip.
      target.sampler = static_cast<int>(out.samplers.size() - 1);
      target.target_node = channel.node;
      target.target_path = channel.path == GlbModel::Path::Translation ? "translation"
                           : rotation                                  ? "rotation"
                                                                       : "scale";
    }
  }
}

}  // namespace

std::string WriteGlb(const GlbModel& source) {
  tinygltf::Model model;
  model.asset.version = "2.0";
  model.asset.generator = "zavudu-cook";
  // This adds the buffer that the accessors fill, so it must come before anything that stores
  // data.
  Accessors accessors(model);
  WriteMaterials(source, model);
  for (const GlbModel::Mesh& mesh : source.meshes) WriteMesh(mesh, accessors, model);
  WriteNodes(source, model);
  WriteSkin(source, accessors, model);
  WriteClips(source, accessors, model);

  std::ostringstream out;
  tinygltf::TinyGLTF writer;
  // The two flags turn off indented JSON and choose the binary form.
  if (!writer.WriteGltfSceneToStream(&model, out, false, true)) {
    throw std::runtime_error("the model could not be written as glTF");
  }
  return std::move(out).str();
}

}  // namespace zavudu::cook
