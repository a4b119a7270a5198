/*
 * Blends and loads corner colours, and lists the fields that graphics share.
 */
#include "engine/ui/graphics/graphic.h"

#include "engine/math/scalar.h"
#include "engine/render/material.h"

namespace engine {

Color CornerColors::At(Vec2 point) const {
  // Blends along the bottom and the top edge by x, then between the two results by y, so the point
  // (0, 1) gives topLeft.
  return Lerp(Lerp(bottomLeft, bottomRight, point.x), Lerp(topLeft, topRight, point.x), point.y);
}

void FieldTraits<CornerColors>::Load(CornerColors& gradient, const DataNode& node,
                                     const LoadContext&) {
  const auto colors = ReadValue<std::vector<Color>>(node);
  if (colors.size() == 2) {
    // The members run topLeft, topRight, bottomLeft, bottomRight, so the first colour fills both
    // top corners and the second both bottom ones.
    gradient = {colors[0], colors[0], colors[1], colors[1]};
  } else if (colors.size() == 4) {
    gradient = {colors[0], colors[1], colors[2], colors[3]};
  } else {
    node.Fail("a gradient has two colours or four");
  }
}

void Graphic::Fields(FieldList& fields) {
  fields.Add("color", color_);
  fields.Add("gradient", gradient_);
  fields.Add("material", material_);
  fields.Add("additive", additive_);
  fields.Add("blocks", blocks_);
}

bool Graphic::IsGrey() const { return material_ && material_->GetShader().grey; }

}  // namespace engine
