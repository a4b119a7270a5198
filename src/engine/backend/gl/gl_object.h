#pragma once

#include <epoxy/gl.h>

#include <utility>

namespace engine {

/// Owns one OpenGL name. The context must outlast it.
class GlObject {
 public:
  static GlObject Buffer() { return {glGenBuffers, glDeleteBuffers}; }
  static GlObject VertexArray() { return {glGenVertexArrays, glDeleteVertexArrays}; }
  static GlObject Texture() { return {glGenTextures, glDeleteTextures}; }
  static GlObject Framebuffer() { return {glGenFramebuffers, glDeleteFramebuffers}; }
  static GlObject Renderbuffer() { return {glGenRenderbuffers, glDeleteRenderbuffers}; }

  GlObject(GlObject&& other) noexcept
      : name_(std::exchange(other.name_, 0)), remove_(other.remove_) {}
  ~GlObject() {
    if (name_) remove_(1, &name_);
  }

  operator GLuint() const { return name_; }

 private:
  GlObject(void (*create)(GLsizei, GLuint*), void (*remove)(GLsizei, const GLuint*))
      : remove_(remove) {
    create(1, &name_);
  }

  GLuint name_ = 0;
  void (*remove_)(GLsizei, const GLuint*);
};

inline void SetGlSwitch(GLenum capability, bool on) {
  on ? glEnable(capability) : glDisable(capability);
}

/// A place in a bound buffer, in the form that OpenGL takes it.
inline const void* BufferOffset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

}  // namespace engine
