/*
 * Makes sprites from whole pictures or looks them up in an atlas. Sprite::Decode chooses by the
 * path's ending: an atlas is loaded and asked for the named part, and another picture is wrapped
 * whole, with a border if it is an SVG that declares one.
 */
#include "engine/images/sprite.h"

#include <charconv>

#include "engine/data/field_types.h"
#include "engine/files/paths.h"

namespace engine {
namespace {

Sprite Whole(Asset<Texture> texture) {
  const Vec2 size = texture->Size();
  return {.name = FileNameOf(texture->Name()), .texture = texture, .rect = {0, 0, size.x, size.y}};
}

}  // namespace

Asset<Sprite> Sprite::Decode(const AssetFile& file) {
  if (file.path.ends_with(SpriteAtlas::kEndings)) {
    // Null when the atlas has no such part, so a caller of Decode can get null too.
    return file.source.Load<SpriteAtlas>(file.path)->Find(file.part);
  }
  auto sprite = std::make_shared<Sprite>(Whole(file.source.Load<Texture>(file.path)));
  if (file.path.ends_with(".svg")) sprite->border = SvgBorder(file.Read());
  return sprite;
}

Asset<Sprite> Sprite::FromTexture(Asset<Texture> texture) {
  return std::make_shared<Sprite>(Whole(std::move(texture)));
}

// Rectangles count from the bottom and texture coordinates from the top, hence the flip. For a
// rectangle at (10, 20) in a texture of 100 by 200, fraction (0, 0) gives (0.1, 0.9).
Vec2 Sprite::Uv(Vec2 fraction) const {
  const Vec2 fromBottom = (rect.Min() + rect.Size() * fraction) / texture->Size();
  return {fromBottom.x, 1 - fromBottom.y};
}

Vec4 SvgBorder(std::string_view svg) {
  constexpr std::string_view kAttribute = "data-border=";
  const size_t start = svg.find(kAttribute);
  if (start == std::string_view::npos) return {};

  Vec4 border;
  const char* const end = svg.data() + svg.size();
  // Points at the character before the next number: first the opening quote, later a space.
  const char* separator = svg.data() + start + kAttribute.size();
  for (int side = 0; side < 4 && separator < end; ++side) {
    const auto [next, error] = std::from_chars(separator + 1, end, border[side]);
    if (error != std::errc()) break;
    // The first number fills all four sides and later ones replace theirs, so "4" gives 4 4 4 4
    // and "4 8" gives 4 8 4 4. Whatever cannot be read ends the loop and keeps the sides read so
    // far.
    if (side == 0) border = Vec4(border.x);
    if (next == end || *next != ' ') break;
    separator = next;
  }
  return border;
}

Asset<SpriteAtlas> SpriteAtlas::Decode(const AssetFile& file) {
  auto atlas = std::make_shared<SpriteAtlas>();
  atlas->texture = file.source.Load<Texture>(file.name + ".atlas.png");
  const DataNode entries = file.ReadJson();
  for (const DataNode& entry : entries.AsMap()) {
    const DataNode* border = entry.Find("border");
    // Each sprite holds the texture itself, so it does not need the atlas to stay alive.
    atlas->sprites[entry.Key()] =
        std::make_shared<Sprite>(Sprite{.name = entry.Key(),
                                        .texture = atlas->texture,
                                        .rect = ReadValue<Rect>(entry.At("rect")),
                                        .border = border ? ReadValue<Vec4>(*border) : Vec4()});
  }
  return atlas;
}

Asset<Sprite> SpriteAtlas::Find(std::string_view name) const {
  const auto found = sprites.find(name);
  return found == sprites.end() ? nullptr : found->second;
}

}  // namespace engine
