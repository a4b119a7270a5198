#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "assets/graphics/render_hierarchy.h"
#include "engine/images/texture.h"
#include "engine/render/shader.h"

namespace zavudu {

/// Finds shaders and applies shader properties while render meta is restored.
class IRenderHierarchyParser {
 public:
  virtual ~IRenderHierarchyParser() = default;
  /// Null when the device has no usable shader of that name.
  virtual const engine::Shader* GetShader(std::string_view shaderName) const = 0;
  /// Sets `property` on `material.material`; false when it was not applied.
  virtual bool ReadProperty(const engine::Shader& shader,
                            const std::vector<engine::Asset<engine::Texture>>& textures,
                            RenderHierarchyMaterial& material,
                            const ShaderProperty& property) const = 0;
};

/// The parser that is always there, and stateless.
class RenderHierarchyParser final : public IRenderHierarchyParser {
 public:
  /// "Mobile/Diffuse" under `simpleShader`, the legacy additive shader for "Particles/Additive",
  /// else the name as it stands.
  const engine::Shader* GetShader(std::string_view shaderName) const override;
  /// Colours, floats, ranges, textures and vectors; an empty value is the shader's default at the
  /// property's index. A text that does not parse leaves the property as it was.
  bool ReadProperty(const engine::Shader& shader,
                    const std::vector<engine::Asset<engine::Texture>>& textures,
                    RenderHierarchyMaterial& material,
                    const ShaderProperty& property) const override;

  /// The texture at the position that the value names, with the scale and offset of every
  /// settings entry for that position; nothing for a value that names no position.
  static void ReadTexture(const std::vector<engine::Asset<engine::Texture>>& textures,
                          RenderHierarchyMaterial& material, const ShaderProperty& property);
};

}  // namespace zavudu
