/*
 * Binds the stored key names of the render meta to its structs and reads a meta from text. Each
 * Fields method lists the members of its struct that are stored, and ParseRenderHierarchy loads
 * the whole tree starting from RenderHierarchy. A key renamed here no longer matches metas already
 * written.
 */
#include "assets/graphics/render_hierarchy.h"

#include "engine/data/data_node.h"
#include "engine/data/field_types.h"
#include "foundation/text/format.h"

namespace zavudu {

std::string_view ShaderPropertyType::ToText(int type) {
  static constexpr std::string_view kTexts[] = {"color", "float", "range", "texture", "vector"};
  // The texts stand in the order of the constants: 3 gives "texture", while -1 and 5 give empty
  // text.
  return type >= 0 && type < 5 ? kTexts[type] : std::string_view();
}

void ShaderProperty::Fields(engine::FieldList& fields) {
  fields.Add("type", type);
  fields.Add("index", index);
  fields.Add("name", name);
  fields.Add("value", value);
}

std::string ShaderProperty::ToString() const {
  // A property "_Color" with the value "1" and type 0 reads "ShaderProperty _Color:1 (color)".
  return Format("ShaderProperty {0}:{1} ({2})", name, value, ShaderPropertyType::ToText(type));
}

void RenderHierarchyMaterialTextureSettings::Fields(engine::FieldList& fields) {
  fields.Add("id", id);
  fields.Add("name", name);
  fields.Add("scale", scale);
  fields.Add("offset", offset);
}

void RenderHierarchyMaterial::Fields(engine::FieldList& fields) {
  fields.Add("id", id);
  fields.Add("name", name);
  fields.Add("shaderName", shaderName);
  fields.Add("renderQueue", renderQueue);
  fields.Add("shaderProperties", shaderProperties);
  fields.Add("shaderTags", shaderTags);
  fields.Add("textureSettings", textureSettings);
}

void RenderHierarchyNode::Fields(engine::FieldList& fields) {
  fields.Add("id", id);
  fields.Add("childId", childId);
  fields.Add("name", name);
  fields.Add("parent", parent);
  fields.Add("materialId", materialId);
}

void ExternalTexture::Fields(engine::FieldList& fields) {
  fields.Add("index", index);
  fields.Add("name", name);
}

void RenderHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("hierarchy", hierarchy);
  fields.Add("materials", materials);
}

std::shared_ptr<RenderHierarchy> ParseRenderHierarchy(std::string_view json,
                                                      std::string_view file) {
  auto meta = std::make_shared<RenderHierarchy>();
  // An error thrown here leaves before the return, so a caller never gets a half-filled meta.
  engine::LoadValue(*meta, engine::DataNode::Parse(json, file));
  return meta;
}

}  // namespace zavudu
