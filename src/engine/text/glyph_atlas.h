#pragma once

#include <memory>
#include <unordered_map>

#include "engine/images/texture.h"
#include "engine/loop/engine.h"
#include "engine/math/shapes.h"

namespace engine {

/// A character's distance field.
struct GlyphPicture {
  /// Null for a blank.
  Asset<Texture> texture;
  /// In ems from the origin on the baseline.
  Rect box;
  /// At the box's bottom left and top right.
  Vec2 uvMin;
  Vec2 uvMax;
};

/// Makes the pictures of characters as they are first drawn. One picture serves every size.
class GlyphAtlas final : public Module {
 public:
  /// A distance from the edge in ems, in the units of `DistanceField`; limited to what fields hold.
  static float FieldUnits(float ems);

  const GlyphPicture& PictureOf(char32_t character);

 private:
  void Store(const Image& field, GlyphPicture& picture);

  std::unordered_map<char32_t, GlyphPicture> pictures_;
  /// The page that is being filled, shelf by shelf.
  std::shared_ptr<Texture> page_;
  glm::ivec2 cursor_{0};
  int shelfHeight_ = 0;
};

}  // namespace engine
