/*
 * Sets up renderbuffers to draw in, several samples to a pixel if smooth, and resolves them into a
 * texture by a blit through a second framebuffer.
 */
#include "engine/backend/gl/gl_canvas.h"

namespace engine {

GlCanvas::GlCanvas(int width, int height, bool smooth) : width_(width), height_(height) {
  // OpenGL ES 3.0 promises this many.
  constexpr int kSamples = 4;
  const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, smooth ? kSamples : 0, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  };
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  attach(color_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  attach(depth_, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
}

void GlCanvas::CopyTo(const Texture& texture, GlResources& resources) const {
  const auto attach = [](GLuint name) {
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
  };
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, copyFramebuffer_);
  // Bind also gives a new texture its storage, which the blit needs, and leaves it bound for the
  // mipmaps made below.
  attach(resources.Bind(texture, 0));
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  // Detached again, so that the copying framebuffer keeps no hold on a texture that may be
  // deleted.
  attach(0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (texture.Options().mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace engine
