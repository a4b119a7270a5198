/*
 * Holds the fixed table of shaders and finds entries in it by exact name. The table is built on
 * first use and is constant from then on, so pointers to shaders and their properties stay valid.
 */
#include "engine/render/shader.h"

#include <algorithm>

namespace engine {
namespace {

using enum Shader::PropertyType;

const std::vector<Shader>& AllShaders() {
  // Names are views of string literals, which outlive the table.
  constexpr Shader::Property kColor{"_Color", Color, Vec4(1)};
  constexpr Shader::Property kTexture{"_MainTex", Texture, Vec4(0)};
  constexpr Shader::Property kEmission{"_EmissionColor", Color, Vec4(0)};
  constexpr Shader::Property kRimColor{"_RimColor", Color, Vec4(1, 0.96f, 0.86f, 1)};
  constexpr Shader::Property kRim{"_RimMin", Float, Vec4(0.3f, 0, 0, 0)};
  using enum BlendMode;
  // "Lit" must stay first, because Default answers with the front entry. Values follow the order
  // of the fields in Shader: name, lit, blend, grey, properties.
  static const std::vector<Shader> shaders = {
      {"Lit", true, Opaque, false, {kColor, kTexture, kEmission}},
      {"Lit/Rim", true, Opaque, false, {kColor, kTexture, kEmission, kRimColor, kRim}},
      {"Lit/Transparent", true, Alpha, false, {kColor, kTexture, kEmission}},
      {"Mobile/Diffuse", true, Opaque, false, {kColor, kTexture}},
      {"Unlit/Texture", false, Opaque, false, {kColor, kTexture}},
      {"Unlit/Transparent", false, Alpha, false, {kColor, kTexture}},
      {"Legacy Shaders/Particles/Additive", false, Additive, false, {kColor, kTexture}},
      {"UI/Grayscale", false, Alpha, true, {kColor, kTexture}},
  };
  return shaders;
}

}  // namespace

const Shader* Shader::Find(std::string_view name) {
  const auto found = std::ranges::find(AllShaders(), name, &Shader::name);
  return found == AllShaders().end() ? nullptr : &*found;
}

const Shader& Shader::Default() { return AllShaders().front(); }

// Searches only what this shader lists: "_RimMin" is found on "Lit/Rim" but gives null on "Lit".
const Shader::Property* Shader::FindProperty(std::string_view property) const {
  const auto found = std::ranges::find(properties, property, &Property::name);
  return found == properties.end() ? nullptr : &*found;
}

}  // namespace engine
