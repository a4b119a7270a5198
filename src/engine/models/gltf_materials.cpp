/*
 * Builds the engine's materials and textures from those in a glTF file. A shader is chosen from
 * the alpha mode, the unlit extension or an explicit extra, then colours are converted from linear
 * to sRGB and the base texture is attached. The result keeps the file's order, with one default
 * material added at the end.
 */
#include <glm/gtc/color_space.hpp>

#include "engine/models/gltf_readers.h"
#include "engine/render/material.h"

namespace engine {
namespace {

Vec4 ToScreenColor(const std::vector<double>& linear) {
  // Missing numbers keep these defaults, so a three-number colour is opaque. The conversion leaves
  // alpha alone: a linear 0.5 becomes about 0.735 in red, green and blue only.
  Vec4 color(0, 0, 0, 1);
  for (size_t i = 0; i < std::min<size_t>(linear.size(), 4); ++i) color[i] = linear[i];
  // White must stay exactly white, or equal surfaces would stop comparing equal.
  return color == Vec4(1) ? color : glm::convertLinearToSRGB(color, 2.4f);
}

/// Null when the picture is missing.
Asset<Texture> ReadTexture(const GltfFile& file, int index) {
  const tinygltf::Texture& texture = file.At(file.Data().textures, index, "texture");
  if (texture.source < 0) return nullptr;
  const tinygltf::Image& source = file.At(file.Data().images, texture.source, "image");
  if (source.image.empty() || source.component != 4) return nullptr;

  Image image(source.width, source.height);
  const size_t step = source.bits / 8;
  for (size_t i = 0; i < image.pixels.size(); ++i) {
    // Picks the last byte of each channel, which is the high one in little-endian 16-bit data. For
    // pixel 1, channel 0, that is index 4 at 8 bits and (4 + 0 + 1) * 2 - 1 = 9 at 16.
    const auto channel = [&](size_t c) { return source.image.at((i * 4 + c + 1) * step - 1); };
    image.pixels[i] = {channel(0), channel(1), channel(2), channel(3)};
  }
  auto result = std::make_shared<Texture>(std::move(image), TextureOptions{.repeat = true});
  result->SetName(source.name);
  return result;
}

const Shader& ShaderOf(const GltfFile& file, const tinygltf::Material& source) {
  // Cut-out materials ("MASK") count as blended too.
  const bool blended = source.alphaMode != "OPAQUE";
  std::string name = blended ? "Lit/Transparent" : "Lit";
  if (source.extensions.contains("KHR_materials_unlit")) {
    name = blended ? "Unlit/Transparent" : "Unlit/Texture";
  }
  // Replaces the choice made above, whatever the alpha mode or extension.
  if (source.extras.Has("shader")) name = source.extras.Get("shader").Get<std::string>();
  const Shader* shader = Shader::Find(name);
  if (!shader) file.Fail(fmt::format("there is no shader \"{}\"", name));
  return *shader;
}

}  // namespace

std::vector<std::shared_ptr<Material>> ReadGltfMaterials(const GltfFile& file) {
  std::vector<std::shared_ptr<Material>> materials;
  std::map<int, Asset<Texture>> textures;
  for (const tinygltf::Material& source : file.Data().materials) {
    Material& material =
        *materials.emplace_back(std::make_shared<Material>(ShaderOf(file, source)));
    material.SetName(source.name);
    material.SetTwoSided(source.doubleSided);
    material.SetVector("_Color", ToScreenColor(source.pbrMetallicRoughness.baseColorFactor));
    // The emissive factor is used only when no emissive texture goes with it.
    if (source.emissiveTexture.index < 0) {
      material.SetVector("_EmissionColor", Vec4(Vec3(ToScreenColor(source.emissiveFactor)), 0));
    }
    if (const int index = source.pbrMetallicRoughness.baseColorTexture.index; index >= 0) {
      // Materials that share a texture index share one `Texture`. A null result is remembered as
      // well, so a missing picture is looked up once.
      if (!textures.contains(index)) textures[index] = ReadTexture(file, index);
      material.SetMainTexture(textures[index]);
    }
  }
  // For primitives that name no material: `ReadGltfMeshes` takes it with `back()`, so it must stay
  // last, and the list is never empty.
  materials.push_back(std::make_shared<Material>());
  return materials;
}

}  // namespace engine
