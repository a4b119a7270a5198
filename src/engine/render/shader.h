#pragma once

#include <string_view>
#include <vector>

#include "engine/math/vector.h"

namespace engine {

enum class BlendMode { Opaque, Alpha, Additive };

/// A way to shade a surface. All multiply the vertex colour by "_Color" and "_MainTex".
///   "Lit"                 sun, ambient light and "_EmissionColor"; the default
///   "Lit/Rim"             also an edge light of "_RimColor", as strong as "_RimMin"
///   "Lit/Transparent"     as "Lit", blended by alpha
///   "Mobile/Diffuse"      sun and ambient light only
///   "Unlit/Texture", "Unlit/Transparent", "Legacy Shaders/Particles/Additive"
///   "UI/Grayscale"        for widgets and sprites: drains the colour
struct Shader {
  enum class PropertyType { Color, Float, Texture };
  struct Property {
    std::string_view name;
    PropertyType type;
    /// A float is in `x`.
    Vec4 defaultValue;
  };

  /// Null for an unknown name. Shaders live as long as the process.
  static const Shader* Find(std::string_view name);
  static const Shader& Default();

  /// Null when the shader has no such property.
  const Property* FindProperty(std::string_view property) const;

  std::string_view name;
  bool lit = true;
  BlendMode blend = BlendMode::Opaque;
  bool grey = false;
  std::vector<Property> properties;
};

}  // namespace engine
