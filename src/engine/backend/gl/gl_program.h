#pragma once

#include <epoxy/gl.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

/// The text of a program, and the names of its switches: bit i of a variant defines switch i.
struct ProgramSource {
  std::string_view vertex;
  std::string_view fragment;
  std::vector<std::string_view> switches;
};

/// A linked program. The setters act on the one in use, and ignore a uniform that it lacks.
class GlProgram {
 public:
  /// Throws std::runtime_error with the driver's complaint.
  GlProgram(const ProgramSource& source, unsigned variant);
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  ~GlProgram() { glDeleteProgram(name_); }

  void Use() const { glUseProgram(name_); }
  /// `uniform` must be a literal.
  GLint Location(const char* uniform);
  void Set(const char* uniform, int value) { glUniform1i(Location(uniform), value); }
  void Set(const char* uniform, Vec3 value) { glUniform3fv(Location(uniform), 1, &value.x); }
  void Set(const char* uniform, Vec4 value) { glUniform4fv(Location(uniform), 1, &value.x); }
  void Set(const char* uniform, Color c) { Set(uniform, Vec4(c.r, c.g, c.b, c.a)); }
  void Set(const char* uniform, const Mat4& value) {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
  }

 private:
  GLuint name_;
  std::map<std::string_view, GLint> locations_;
};

/// The variants of one program, each compiled when first used, so that a pixel pays only for what
/// it needs.
class GlVariants {
 public:
  explicit GlVariants(ProgramSource source) : source_(std::move(source)) {}

  GlProgram& Use(unsigned variant);

 private:
  ProgramSource source_;
  std::map<unsigned, GlProgram> programs_;
};

}  // namespace engine
