#pragma once

#include "engine/images/texture.h"
#include "engine/ui/graphics/graphic.h"

namespace engine {

/// A whole texture, such as what a camera has drawn. Without one it shows nothing.
class RawImage final : public Graphic {
 public:
  void Fields(FieldList& fields) override;

  const Asset<Texture>& GetTexture() const { return texture_; }
  void SetTexture(Asset<Texture> texture) { texture_ = std::move(texture); }

  void Paint(Brush& brush) const override;

 private:
  Asset<Texture> texture_;
};

}  // namespace engine
