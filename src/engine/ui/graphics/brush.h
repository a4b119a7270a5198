#pragma once

#include "engine/render/draw_list.h"
#include "engine/ui/graphics/graphic.h"

namespace engine {

/// Adds one graphic's triangles to a list, in its place and its colour.
class Brush {
 public:
  Brush(DrawList& list, const Mat4& matrix, const Graphic& graphic, Color tint);

  /// `color` is multiplied by `tint`.
  DrawVertex Vertex(Vec2 position, Vec2 uv, Color color) const;
  /// `uv` is the texture at the quad's bottom left and top right.
  void AddQuad(const Rect& quad, Vec2 uvMin, Vec2 uvMax, const CornerColors& colors);
  /// The same in the colours that `gradient` has there when it spans `whole`.
  void AddPart(const Rect& quad, Vec2 uvMin, Vec2 uvMax, const CornerColors& gradient,
               const Rect& whole);
  void AddTriangle(const std::array<DrawVertex, 3>& corners);

  DrawStyle style;
  /// The graphic's colour and all that it inherits.
  Color tint;

 private:
  DrawList& list_;
  Mat4 matrix_;
};

}  // namespace engine
