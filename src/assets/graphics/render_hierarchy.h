#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/fields.h"
#include "engine/math/vector.h"

namespace engine {
class Material;
class Renderer;
class SceneObject;
}  // namespace engine

namespace zavudu {

/// The kinds of `ShaderProperty::type`.
namespace ShaderPropertyType {
inline constexpr int COLOR = 0;
inline constexpr int FLOAT = 1;
inline constexpr int RANGE = 2;
inline constexpr int TEX_ENV = 3;
inline constexpr int VECTOR = 4;

/// "color", "float", "range", "texture" or "vector"; empty for another value.
std::string_view ToText(int type);
}  // namespace ShaderPropertyType

/// One property of a material's shader, as text.
struct ShaderProperty {
  void Fields(engine::FieldList& fields);
  /// "ShaderProperty {0}:{1} ({2})" with the name, the value and the type's text.
  std::string ToString() const;

  int type = 0;
  /// Set at restore to the property's position in its list, which is the shader's own order.
  int index = 0;
  std::string name;
  /// Empty means the shader's default.
  std::string value;
};

struct RenderHierarchyMaterialTextureSettings {
  void Fields(engine::FieldList& fields);

  /// The position in the `TexturesHolder`'s textures that these settings are for.
  int id = 0;
  std::string name;
  engine::Vec2 scale{1};
  engine::Vec2 offset{0};
};

struct RenderHierarchyMaterial {
  void Fields(engine::FieldList& fields);

  int id = 0;
  std::string name;
  std::string shaderName;
  /// 0 keeps the material's own.
  int renderQueue = 0;
  std::vector<ShaderProperty> shaderProperties;
  /// Only `name` and `value` are used.
  std::vector<ShaderProperty> shaderTags;
  std::vector<RenderHierarchyMaterialTextureSettings> textureSettings;
  /// Bound by each restore; not stored.
  std::shared_ptr<engine::Material> material;
};

struct RenderHierarchyNode {
  void Fields(engine::FieldList& fields);

  int id = 0;
  /// The node's position among its parent's children.
  int childId = 0;
  std::string name;
  /// The parent's position in the node list; negative for the root.
  int parent = -1;
  /// A material's position for each slot of the node's renderer; equal neighbours are one slot.
  std::vector<int> materialId;
  // Filled by each restore; not stored.
  engine::SceneObject* transform = nullptr;
  engine::Renderer* renderer = nullptr;
};

struct ExternalTexture {
  void Fields(engine::FieldList& fields);

  /// The position in the holder's textures that it replaces.
  int index = 0;
  std::string name;
};

/// The render meta of one template, which a graphics bundle carries as the text
/// "renderHiearchyMeta": the nodes from the root down, parents first, and the materials.
struct RenderHierarchy {
  void Fields(engine::FieldList& fields);

  std::vector<RenderHierarchyNode> hierarchy;
  std::vector<RenderHierarchyMaterial> materials;
};

/// Throws `engine::DataError` naming `file` for text that is no render meta.
std::shared_ptr<RenderHierarchy> ParseRenderHierarchy(std::string_view json, std::string_view file);

}  // namespace zavudu
