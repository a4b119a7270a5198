#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/images/texture.h"
#include "engine/render/shader.h"

namespace engine {

/// What a material comes to when it is drawn. Equal surfaces can be drawn together.
struct Surface {
  bool operator==(const Surface&) const = default;

  const Shader* shader = nullptr;
  Asset<Texture> texture;
  /// The texture's scale in xy and offset in zw.
  Vec4 tiling{1, 1, 0, 0};
  Color color;
  Color emission = Color::Clear();
  /// Already multiplied by its strength.
  Color rim = Color::Clear();
  int renderQueue = 0;
  bool twoSided = false;
};

/// A shader and the values of its properties. It is authored as
///   {"shader": "Lit/Rim", "_Color": "#FF8800", "_RimMin": 0.5, "_MainTex": "bricks"}
/// with optional "renderQueue" and "twoSided".
class Material final : public Tracked {
 public:
  static constexpr std::string_view kEndings = ".material.json";
  static Asset<Material> Decode(const AssetFile& file);

  explicit Material(const Shader& shader = Shader::Default());

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const Shader& GetShader() const { return *surface_.shader; }
  /// Keeps the values that have been set.
  void SetShader(const Shader& shader);
  bool HasProperty(std::string_view name) const { return GetShader().FindProperty(name); }

  /// A property that was never set has the shader's default, or zero when the shader lacks it.
  float GetFloat(std::string_view name) const { return GetVector(name).x; }
  Color GetColor(std::string_view name) const;
  Vec4 GetVector(std::string_view name) const;
  Asset<Texture> GetTexture(std::string_view name) const;
  Vec2 TextureScale(std::string_view name) const;
  Vec2 TextureOffset(std::string_view name) const;
  void SetFloat(std::string_view name, float value) { SetVector(name, Vec4(value, 0, 0, 0)); }
  void SetColor(std::string_view name, Color c) { SetVector(name, Vec4(c.r, c.g, c.b, c.a)); }
  void SetVector(std::string_view name, Vec4 value);
  void SetTexture(std::string_view name, Asset<Texture> texture);
  void SetTextureScale(std::string_view name, Vec2 scale);
  void SetTextureOffset(std::string_view name, Vec2 offset);
  void SetMainTexture(Asset<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }

  /// Empty when it is not set.
  std::string Tag(std::string_view name) const;
  void SetOverrideTag(std::string name, std::string value) { tags_[name] = std::move(value); }
  /// Among blended things of one sorting order, a higher queue is drawn later.
  int RenderQueue() const { return surface_.renderQueue; }
  void SetRenderQueue(int queue) { surface_.renderQueue = queue; }
  void SetTwoSided(bool twoSided) { surface_.twoSided = twoSided; }

  const Surface& GetSurface() const { return surface_; }

 private:
  struct TextureSlot {
    Asset<Texture> texture;
    Vec2 scale{1};
    Vec2 offset;
  };

  TextureSlot SlotOf(std::string_view name) const;
  void Resolve();

  std::string name_;
  std::map<std::string, Vec4, std::less<>> values_;
  std::map<std::string, TextureSlot, std::less<>> textures_;
  std::map<std::string, std::string, std::less<>> tags_;
  Surface surface_;
};

/// Authored in place, or as the name of a material asset, which is copied.
template <>
struct FieldTraits<std::shared_ptr<Material>> {
  static void Load(std::shared_ptr<Material>& material, const DataNode& node,
                   const LoadContext& context);
};

}  // namespace engine
