#pragma once

#include <optional>

#include "engine/images/sprite.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace engine {

/// Draws a sprite, unlit, in its object's xy plane; with no sprite, a plain rectangle.
class SpriteRenderer final : public Renderer {
 public:
  void Fields(FieldList& fields) override;

  const Asset<Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(Asset<Sprite> sprite) { sprite_ = std::move(sprite); }
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  /// In local units. Until it is set, the sprite's pixels at 100 to the unit, or 1 by 1.
  Vec2 Size() const;
  void SetSize(Vec2 size) { size_ = size; }

  /// The rectangle drawn, in its object's xy plane and local units.
  Rect LocalRect() const;
  Bounds WorldBounds() const override;
  void Collect(RenderQueue& queue) override;

 private:
  Asset<Sprite> sprite_;
  Color color_;
  std::optional<Vec2> size_;
  /// Where the object's origin is, in fractions of the size from the bottom left.
  Vec2 pivot_{0.5f};
  bool onTop_ = false;
  DrawList list_;
};

}  // namespace engine
