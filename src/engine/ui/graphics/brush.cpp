/*
 * Turns a graphic's quads and triangles into vertices for a draw list, moving each by the matrix
 * and multiplying its colour by the tint. The current style goes along with each shape, so a
 * graphic must set its texture before it adds the shape that uses it.
 */
#include "engine/ui/graphics/brush.h"

namespace engine {

Brush::Brush(DrawList& list, const Mat4& matrix, const Graphic& graphic, Color tint)
    : style{.grey = graphic.IsGrey(), .additive = graphic.IsAdditive()},
      tint(tint * graphic.GetColor()),
      list_(list),
      matrix_(matrix) {}

DrawVertex Brush::Vertex(Vec2 position, Vec2 uv, Color color) const {
  // This is the matrix times (x, y, 0, 1); column 2 is left out because z is 0.
  return {Vec3(matrix_[0] * position.x + matrix_[1] * position.y + matrix_[3]), uv, color * tint};
}

void Brush::AddQuad(const Rect& quad, Vec2 uvMin, Vec2 uvMax, const CornerColors& colors) {
  const Vec2 min = quad.Min();
  const Vec2 max = quad.Max();
  list_.AddQuad({Vertex(min, uvMin, colors.bottomLeft),
                 Vertex({min.x, max.y}, {uvMin.x, uvMax.y}, colors.topLeft),
                 Vertex(max, uvMax, colors.topRight),
                 Vertex({max.x, min.y}, {uvMax.x, uvMin.y}, colors.bottomRight)},
                style);
}

void Brush::AddPart(const Rect& quad, Vec2 uvMin, Vec2 uvMax, const CornerColors& gradient,
                    const Rect& whole) {
  // The quad's corners as fractions of `whole`, which must have a size on both axes: a quad from
  // 50 to 100 in a whole from 0 to 200 takes the gradient from 0.25 to 0.5.
  const Vec2 min = (quad.Min() - whole.Min()) / whole.Size();
  const Vec2 max = (quad.Max() - whole.Min()) / whole.Size();
  AddQuad(quad, uvMin, uvMax,
          {gradient.At({min.x, max.y}), gradient.At(max), gradient.At(min),
           gradient.At({max.x, min.y})});
}

void Brush::AddTriangle(const std::array<DrawVertex, 3>& corners) {
  constexpr uint32_t kIndices[] = {0, 1, 2};
  list_.AddTriangles(corners, kIndices, style);
}

}  // namespace engine
