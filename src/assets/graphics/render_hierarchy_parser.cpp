/*
 * Turns the text values of render meta into settings on an engine material. GetShader picks the
 * shader by name, and ReadProperty converts one property according to its type, taking the
 * shader's default for an empty value. Textures go through ReadTexture, where the value is a
 * position in the texture list. The parser has no fields, so one instance can serve many
 * materials.
 */
#include "assets/graphics/render_hierarchy_parser.h"

#include "assets/graphics/bundles_developer_settings.h"
#include "engine/render/material.h"
#include "foundation/geometry/color_utils.h"
#include "foundation/geometry/vector3_utils.h"
#include "foundation/numbers/parse_number.h"

namespace zavudu {
namespace {

// An index outside the shader's list gives zeros: with 3 properties, index 2 gives the third
// default and index 3 gives Vec4(0).
engine::Vec4 DefaultAt(const engine::Shader& shader, int index) {
  const bool known = index >= 0 && index < static_cast<int>(shader.properties.size());
  return known ? shader.properties[index].defaultValue : engine::Vec4(0);
}

}  // namespace

const engine::Shader* RenderHierarchyParser::GetShader(std::string_view shaderName) const {
  // Tested before the name, so the setting replaces whatever shader the meta asks for.
  if (BundlesDeveloperSettings::simpleShader) return engine::Shader::Find("Mobile/Diffuse");
  if (shaderName == "Particles/Additive") {
    return engine::Shader::Find("Legacy Shaders/Particles/Additive");
  }
  return engine::Shader::Find(shaderName);
}

bool RenderHierarchyParser::ReadProperty(
    const engine::Shader& shader, const std::vector<engine::Asset<engine::Texture>>& textures,
    RenderHierarchyMaterial& material, const ShaderProperty& property) const {
  engine::Material& target = *material.material;
  const bool useDefault = property.value.empty();
  try {
    switch (property.type) {
      case ShaderPropertyType::COLOR: {
        const engine::Vec4 fallback = DefaultAt(shader, property.index);
        target.SetColor(property.name,
                        useDefault ? engine::Color(fallback.x, fallback.y, fallback.z, fallback.w)
                                   : ColorUtils::HexToColor(property.value));
        return true;
      }
      case ShaderPropertyType::FLOAT:
      case ShaderPropertyType::RANGE:
        // The default of a single number is in the x component of the shader's vector.
        target.SetFloat(property.name, useDefault ? DefaultAt(shader, property.index).x
                                                  : Vector3Utils::FloatParse(property.value));
        return true;
      // Counts as applied even when ReadTexture finds no texture to set.
      case ShaderPropertyType::TEX_ENV: ReadTexture(textures, material, property); return true;
      case ShaderPropertyType::VECTOR:
        target.SetVector(property.name, useDefault ? DefaultAt(shader, property.index)
                                                   : Vector3Utils::SafeParse4(property.value));
        return true;
      default: return false;
    }
  } catch (const FormatError&) {
    // A bad text counts as handled, so the exception does not end the caller's loop over the
    // remaining properties.
    return true;
  }
}

void RenderHierarchyParser::ReadTexture(const std::vector<engine::Asset<engine::Texture>>& textures,
                                        RenderHierarchyMaterial& material,
                                        const ShaderProperty& property) {
  const std::optional<int32_t> index = TryParseInt(property.value);
  // With 4 textures, "3" is the last position accepted; "4" and "-1" leave the material unchanged.
  if (!index || *index < 0 || *index >= static_cast<int32_t>(textures.size())) return;
  engine::Material& target = *material.material;
  target.SetTexture(property.name, textures[*index]);
  for (const RenderHierarchyMaterialTextureSettings& settings : material.textureSettings) {
    // The loop runs to the end, so of two entries for the same position the later one wins.
    if (settings.id != *index) continue;
    target.SetTextureScale(property.name, settings.scale);
    target.SetTextureOffset(property.name, settings.offset);
  }
}

}  // namespace zavudu
