/*
 * Builds shader programs from source text, with a head of switch definitions put before both
 * stages. Variants are built on first use and kept, as are the uniform locations looked up in
 * each.
 */
#include "engine/backend/gl/gl_program.h"

#include <fmt/format.h>

#include <stdexcept>

namespace engine {
namespace {

/// Answers the compiler's complaint, if it has one.
std::string Attach(GLuint program, GLenum stage, const std::string& text) {
  const GLuint shader = glCreateShader(stage);
  const char* characters = text.c_str();
  glShaderSource(shader, 1, &characters, nullptr);
  glCompileShader(shader);
  char log[512] = "";
  glGetShaderInfoLog(shader, sizeof log, nullptr, log);
  glAttachShader(program, shader);
  // This only marks the shader, which lives on while it is attached to the program.
  glDeleteShader(shader);
  return log;
}

}  // namespace

GlProgram::GlProgram(const ProgramSource& source, unsigned variant) : name_(glCreateProgram()) {
  std::string head = "#version 300 es\nprecision highp float;\n";
  for (size_t i = 0; i < source.switches.size(); ++i) {
    // With three switches, variant 5 defines the first as 1, the second as 0 and the third as 1.
    head += fmt::format("#define {} {}\n", source.switches[i], (variant >> i) & 1);
  }
  std::string complaints = Attach(name_, GL_VERTEX_SHADER, head + std::string(source.vertex));
  complaints += Attach(name_, GL_FRAGMENT_SHADER, head + std::string(source.fragment));
  glLinkProgram(name_);

  GLint linked = GL_FALSE;
  glGetProgramiv(name_, GL_LINK_STATUS, &linked);
  if (linked) return;
  char log[512] = "";
  glGetProgramInfoLog(name_, sizeof log, nullptr, log);
  // A constructor that throws gets no destructor call, so the name is deleted here.
  glDeleteProgram(name_);
  complaints += log;
  throw std::runtime_error("The graphics driver refuses a shader: " +
                           complaints.substr(0, complaints.find('\n')));
}

GLint GlProgram::Location(const char* uniform) {
  const auto [entry, isNew] = locations_.try_emplace(uniform);
  // A missing uniform is remembered too, as -1, which the glUniform calls ignore.
  if (isNew) entry->second = glGetUniformLocation(name_, uniform);
  return entry->second;
}

GlProgram& GlVariants::Use(unsigned variant) {
  GlProgram& program = programs_.try_emplace(variant, source_, variant).first->second;
  program.Use();
  return program;
}

}  // namespace engine
