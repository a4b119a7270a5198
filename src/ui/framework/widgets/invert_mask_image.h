#pragma once

#include "engine/ui/graphics/ui_image.h"

namespace zavudu {

/// An image that shows only outside the shape of the mask that it is under.
class InvertMaskImage final : public engine::UiImage {
 public:
  bool DrawsOutsideMask() const override { return true; }
};

}  // namespace zavudu
