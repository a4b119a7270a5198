/*
 * Reads materials from JSON and keeps their values by property name, apart from the Surface that
 * drawing uses. Setters for the shader, vectors and textures end in Resolve, which works the
 * surface out again from the stored values and the shader's defaults. The render queue and
 * two-sidedness are written straight into the surface. Reading checks each property against the
 * shader, so the shader has to be set first.
 */
#include "engine/render/material.h"

#include <fmt/format.h>

#include "engine/data/field_types.h"
#include "engine/files/paths.h"

namespace engine {
namespace {

// The shader, not the JSON, decides how a value is parsed. The property is dereferenced right
// after the null check, which relies on Fail not returning.
void ReadProperty(Material& material, const DataNode& node, const LoadContext& context) {
  const Shader& shader = material.GetShader();
  const Shader::Property* property = shader.FindProperty(node.Key());
  if (!property) node.Fail(fmt::format("\"{}\" has no property \"{}\"", shader.name, node.Key()));
  switch (property->type) {
    case Shader::PropertyType::Color: return material.SetColor(node.Key(), ReadValue<Color>(node));
    case Shader::PropertyType::Float: return material.SetFloat(node.Key(), node.AsFloat());
    case Shader::PropertyType::Texture:
      return material.SetTexture(node.Key(), ReadValue<Asset<Texture>>(node, context));
  }
}

std::shared_ptr<Material> ReadMaterial(DataNode node, const LoadContext& context) {
  auto material = std::make_shared<Material>();
  // The shader comes before everything else because ReadProperty looks names up in it. Without
  // this key the material keeps the default shader.
  if (const auto name = node.Take("shader")) {
    const Shader* shader = Shader::Find(name->AsText());
    if (!shader) name->Fail(fmt::format("there is no shader \"{}\"", name->AsText()));
    material->SetShader(*shader);
  }
  if (const auto queue = node.Take("renderQueue")) material->SetRenderQueue(ReadValue<int>(*queue));
  if (const auto twoSided = node.Take("twoSided")) material->SetTwoSided(twoSided->AsBool());
  // The keys with a meaning of their own have been taken by now; whatever this loop gets must be a
  // property of the shader, or loading fails.
  for (const DataNode& property : node.AsMap()) ReadProperty(*material, property, context);
  return material;
}

}  // namespace

Asset<Material> Material::Decode(const AssetFile& file) {
  std::shared_ptr<Material> material = ReadMaterial(file.ReadJson(), {&file.source});
  material->SetName(FileNameOf(file.name));
  return material;
}

Material::Material(const Shader& shader) { SetShader(shader); }

void Material::SetShader(const Shader& shader) {
  // Defaults and HasProperty depend on the shader, so the surface is stale until Resolve has run.
  surface_.shader = &shader;
  Resolve();
}

Color Material::GetColor(std::string_view name) const {
  const Vec4 value = GetVector(name);
  return {value.r, value.g, value.b, value.a};
}

Vec4 Material::GetVector(std::string_view name) const {
  // A value that was set wins even if the current shader has no such property, which lets it
  // survive a change of shader and back.
  if (const auto set = values_.find(name); set != values_.end()) return set->second;
  const Shader::Property* property = GetShader().FindProperty(name);
  return property ? property->defaultValue : Vec4();
}

Asset<Texture> Material::GetTexture(std::string_view name) const { return SlotOf(name).texture; }
Vec2 Material::TextureScale(std::string_view name) const { return SlotOf(name).scale; }
Vec2 Material::TextureOffset(std::string_view name) const { return SlotOf(name).offset; }

void Material::SetVector(std::string_view name, Vec4 value) {
  values_[std::string(name)] = value;
  Resolve();
}

void Material::SetTexture(std::string_view name, Asset<Texture> texture) {
  // A name used for the first time gets a new slot with scale 1 and offset 0; in an existing slot
  // the scale and offset stay as they were.
  textures_[std::string(name)].texture = std::move(texture);
  Resolve();
}

void Material::SetTextureScale(std::string_view name, Vec2 scale) {
  textures_[std::string(name)].scale = scale;
  Resolve();
}

void Material::SetTextureOffset(std::string_view name, Vec2 offset) {
  textures_[std::string(name)].offset = offset;
  Resolve();
}

std::string Material::Tag(std::string_view name) const {
  const auto found = tags_.find(name);
  return found == tags_.end() ? "" : found->second;
}

// An unknown name yields a slot with no texture, scale 1 and offset 0, so callers need no check of
// their own.
Material::TextureSlot Material::SlotOf(std::string_view name) const {
  const auto found = textures_.find(name);
  return found == textures_.end() ? TextureSlot{} : found->second;
}

// Must run after any change to the shader, values_ or textures_, since GetSurface hands out the
// stored result without checking it. It leaves renderQueue and twoSided alone.
void Material::Resolve() {
  const TextureSlot main = SlotOf("_MainTex");
  surface_.texture = main.texture;
  // A scale of (2, 2) and an offset of (0.5, 0) become (2, 2, 0.5, 0).
  surface_.tiling = Vec4(main.scale, main.offset);
  surface_.color = GetColor("_Color");
  // Emission and rim ask the shader first, because values_ may still hold colours set for an
  // earlier shader. Those must not show up in a surface whose shader lacks the property.
  surface_.emission = HasProperty("_EmissionColor") ? GetColor("_EmissionColor") : Color::Clear();
  // The strength is folded into the colour here: with _RimMin at 0.5 the surface gets half of
  // _RimColor.
  surface_.rim =
      HasProperty("_RimMin") ? GetColor("_RimColor") * GetFloat("_RimMin") : Color::Clear();
}

void FieldTraits<std::shared_ptr<Material>>::Load(std::shared_ptr<Material>& material,
                                                  const DataNode& node,
                                                  const LoadContext& context) {
  // A named material is copied so that setting a value on it leaves the asset and its other users
  // unchanged. One authored in place is newly made and needs no copy.
  material = node.IsText() ? std::make_shared<Material>(*ReadValue<Asset<Material>>(node, context))
                           : ReadMaterial(node, context);
}

}  // namespace engine
