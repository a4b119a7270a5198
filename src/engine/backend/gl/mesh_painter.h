#pragma once

#include <set>
#include <vector>

#include "engine/backend/gl/gl_program.h"
#include "engine/backend/gl/gl_resources.h"
#include "engine/render/planning/shadow_plan.h"

namespace engine {

/// Draws meshes, their shadows and the sky, for one camera at a time.
class MeshPainter {
 public:
  explicit MeshPainter(GlResources& resources);

  /// Starts a camera's picture by drawing the shadows of `draws`; this unbinds the framebuffer.
  /// `upsideDown` is for a texture, whose first row is its top.
  void Begin(const Camera& camera, std::span<const MeshDraw> draws, bool upsideDown);
  const Mat4& WorldToClip() const { return toClip_; }

  void Paint(const MeshDraw& draw);
  /// Fills whatever nothing has been drawn over.
  void PaintSky();

 private:
  void PaintShadowMap();
  GlProgram& UseProgram(unsigned variant);
  void PlaceAndDraw(GlProgram& program, const MeshDraw& draw, bool upsideDown);

  GlResources& resources_;
  GlVariants programs_;
  GlVariants sky_;
  const int shadowMapSize_;
  GlObject shadowMap_ = GlObject::Texture();
  GlObject shadowFramebuffer_ = GlObject::Framebuffer();
  GlObject noVertices_ = GlObject::VertexArray();
  std::vector<glm::mat3x4> bones_;

  // Of the camera in hand.
  const Camera* camera_ = nullptr;
  Lighting lighting_;
  ShadowPlan shadows_;
  Mat4 toClip_;
  bool upsideDown_ = false;
  /// The variants that have been given its uniforms.
  std::set<unsigned> prepared_;
};

}  // namespace engine
