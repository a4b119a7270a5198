/*
 * Draws one texture across the whole rectangle, coloured by the gradient.
 */
#include "engine/ui/graphics/raw_image.h"

#include "engine/ui/graphics/brush.h"

namespace engine {

void RawImage::Fields(FieldList& fields) {
  Graphic::Fields(fields);
  fields.Add("texture", texture_);
}

void RawImage::Paint(Brush& brush) const {
  if (!texture_) return;
  brush.style.texture = texture_;
  // v runs from 1 at the bottom to 0 at the top.
  brush.AddQuad(Rectangle().LocalRect(), {0, 1}, {1, 0}, GetGradient());
}

}  // namespace engine
