#pragma once

#include <map>
#include <string>

#include "engine/images/texture.h"
#include "engine/math/shapes.h"

namespace engine {

/// A rectangle of a texture. It is named "ATLAS#name", or by a picture file of its own.
struct Sprite {
  static constexpr std::string_view kEndings = ".atlas.json .png .svg .jpg";
  static Asset<Sprite> Decode(const AssetFile& file);
  static Asset<Sprite> FromTexture(Asset<Texture> texture);

  /// In pixels, which are also its native size in layout units.
  Vec2 Size() const { return rect.Size(); }
  /// The texture coordinate of a point given in fractions of the sprite from its bottom left.
  Vec2 Uv(Vec2 fraction) const;

  std::string name;
  Asset<Texture> texture;
  /// In pixels from the texture's bottom left.
  Rect rect;
  /// The left, bottom, right and top margins that slicing does not stretch, in pixels.
  Vec4 border;
};

/// The border that an SVG's root declares: data-border="left bottom right top", or one number for
/// all four. Zero when it has none.
Vec4 SvgBorder(std::string_view svg);

/// Sprites that share one texture: "NAME.atlas.json", which maps each name to its "rect" and
/// "border", beside the picture "NAME.atlas.png".
struct SpriteAtlas {
  static constexpr std::string_view kEndings = ".atlas.json";
  static Asset<SpriteAtlas> Decode(const AssetFile& file);

  /// Null when there is none of that name.
  Asset<Sprite> Find(std::string_view name) const;

  Asset<Texture> texture;
  std::map<std::string, Asset<Sprite>, std::less<>> sprites;
};

}  // namespace engine
