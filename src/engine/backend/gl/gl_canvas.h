#pragma once

#include "engine/backend/gl/camera_painter.h"

namespace engine {

/// Colour, depth and stencil buffers to draw in, with smoothed edges if asked, whose picture is
/// then copied to a texture.
class GlCanvas {
 public:
  GlCanvas(int width, int height, bool smooth);

  GlTarget Target() const { return {framebuffer_, width_, height_}; }
  /// The texture must be of the same size.
  void CopyTo(const Texture& texture, GlResources& resources) const;

 private:
  int width_;
  int height_;
  GlObject color_ = GlObject::Renderbuffer();
  GlObject depth_ = GlObject::Renderbuffer();
  GlObject framebuffer_ = GlObject::Framebuffer();
  GlObject copyFramebuffer_ = GlObject::Framebuffer();
};

}  // namespace engine
