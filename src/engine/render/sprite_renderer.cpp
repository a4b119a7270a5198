/*
 * Turns a sprite or a plain rectangle into one quad, rebuilt in `list_` at each Collect. The queue
 * holds a pointer to that list, so the renderer must outlive the camera's drawing. Bounds and quad
 * both come from LocalRect, so they agree.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/scene/scene_object.h"

namespace engine {

void SpriteRenderer::Fields(FieldList& fields) {
  Renderer::Fields(fields);
  fields.Add("sprite", sprite_);
  fields.Add("color", color_);
  fields.Add("size", size_);
  fields.Add("pivot", pivot_);
  fields.Add("onTop", onTop_);
}

Vec2 SpriteRenderer::Size() const {
  constexpr float kPixelsPerUnit = 100;
  // A set size wins over the sprite's: otherwise 200 by 100 pixels give 2 by 1 units.
  return size_.value_or(sprite_ ? sprite_->Size() / kPixelsPerUnit : Vec2(1));
}

Rect SpriteRenderer::LocalRect() const {
  const Vec2 size = Size();
  // Size 2 by 1 with pivot (0.5, 0) spans x from -1 to 1 and y from 0 to 1.
  return {-size.x * pivot_.x, -size.y * pivot_.y, size.x, size.y};
}

Bounds SpriteRenderer::WorldBounds() const {
  const Rect rect = LocalRect();
  return Bounds{Vec3(rect.Min(), 0), Vec3(rect.Max(), 0)}.Transformed(Object().WorldMatrix());
}

void SpriteRenderer::Collect(RenderQueue& queue) {
  if (color_.a <= 0) return;
  const Rect rect = LocalRect();
  const auto corner = [&](float x, float y) {
    return DrawVertex{Vec3(rect.Min() + rect.Size() * Vec2(x, y), 0),
                      sprite_ ? sprite_->Uv({x, y}) : Vec2(), color_};
  };
  list_.Clear();
  list_.AddQuad({corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)},
                {.texture = sprite_ ? sprite_->texture : nullptr});

  ListDraw draw = Place(list_, Object().WorldMatrix());
  draw.onTop = onTop_;
  queue.Add(draw);
}

}  // namespace engine
