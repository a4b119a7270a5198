#pragma once

#include <set>
#include <vector>

#include "engine/backend/gl/gl_program.h"
#include "engine/backend/gl/gl_resources.h"
#include "engine/render/planning/instance_runs.h"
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

  /// Draws a run of equal draws, in one call when it has more than one.
  void Paint(const InstanceRun& run);
  /// The most draws that one call takes.
  static constexpr size_t kMaxInstances = 256;
  /// Fills whatever nothing has been drawn over.
  void PaintSky();

 private:
  void PaintShadowMap();
  GlProgram& UseProgram(unsigned variant);
  void PlaceAndDraw(GlProgram& program, const InstanceRun& run, bool upsideDown);
  /// Writes the placements of the run's draws into `poses_`, one row each.
  void UploadPoses(const InstanceRun& run);

  GlResources& resources_;
  GlVariants programs_;
  GlVariants sky_;
  const int shadowMapSize_;
  GlObject shadowMap_ = GlObject::Texture();
  GlObject shadowFramebuffer_ = GlObject::Framebuffer();
  GlObject noVertices_ = GlObject::VertexArray();
  std::vector<glm::mat3x4> bones_;
  /// Three texels, the top rows of a matrix, for each bone of each draw of an instanced run.
  GlObject poses_ = GlObject::Texture();
  std::vector<Vec4> poseRows_;
  std::vector<InstanceRun> shadowRuns_;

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
