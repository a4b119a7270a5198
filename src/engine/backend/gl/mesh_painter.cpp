/*
 * Paints one camera's picture: Begin works out lighting and draws the shadow map, Paint then draws
 * each run, and PaintSky fills what is left. Paint and PaintSky read the state that Begin stored,
 * including a pointer to the camera, which must stay alive until they are done. The shadow and
 * colour passes share PlaceAndDraw, which picks the form of placement that matches the variant
 * from PlacingOf. The caller must bind its framebuffer and viewport after Begin, since the shadow
 * pass changes both.
 */
#include "engine/backend/gl/mesh_painter.h"

#include <glm/gtc/matrix_access.hpp>

#include "engine/backend/gl/programs.h"
#include "engine/math/scalar.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// Past the units that draw lists use.
constexpr int kShadowUnit = DrawList::kTexturesPerBatch;
constexpr int kPoseUnit = kShadowUnit + 1;
/// How far a surface is lifted before its shadow is looked up, in texels.
constexpr float kNormalOffset = 1.3f;

// Looks at the first draw alone, so a run must not mix skinned and rigid draws. Both bits can be
// set together.
unsigned PlacingOf(const InstanceRun& run) {
  const unsigned skinning = run.draws.front()->bones.empty() ? 0u : kMeshSkinned;
  return skinning | (run.draws.size() > 1 ? kMeshInstanced : 0u);
}

}  // namespace

MeshPainter::MeshPainter(GlResources& resources)
    : resources_(resources),
      programs_(MeshProgram()),
      sky_(SkyProgram()),
      shadowMapSize_(resources.Quality() == GlQuality::Fine ? 3072 : 1280) {
  // The shadow map is bound here once and not again by this class, so its unit must stay free of
  // other textures.
  glActiveTexture(GL_TEXTURE0 + kShadowUnit);
  glBindTexture(GL_TEXTURE_2D, shadowMap_);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, shadowMapSize_, shadowMapSize_);
  // Makes a lookup answer how much of the light passes a depth comparison, as sampler2DShadow
  // expects, instead of the depth itself.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap_, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);

  glActiveTexture(GL_TEXTURE0 + kPoseUnit);
  glBindTexture(GL_TEXTURE_2D, poses_);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA32F, 3 * Mesh::kMaxBones, kMaxInstances);
  // OpenGL ES does not filter 32-bit float textures by default; with a linear filter the texture
  // would count as incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

void MeshPainter::Begin(const Camera& camera, std::span<const MeshDraw> draws, bool upsideDown) {
  camera_ = &camera;
  upsideDown_ = upsideDown;
  // The flip is applied last, in clip space. It also reverses the winding of every triangle, which
  // PlaceAndDraw makes up for through `upsideDown_`.
  toClip_ = ComposeMatrix({}, {}, {1, upsideDown ? -1 : 1, 1}) * camera.ProjectionMatrix() *
            camera.ViewMatrix();
  lighting_ = Lighting::For(camera);
  shadows_ = ShadowPlan::Fit(camera, lighting_, draws, shadowMapSize_);
  // Programs keep their uniforms between cameras, so each variant has to be given the new camera's
  // values on its next use.
  prepared_.clear();
  // Without casters the map keeps its old contents; Paint then leaves out kMeshShadowed, so they
  // are not read.
  if (!shadows_.casters.empty()) PaintShadowMap();
}

void MeshPainter::PaintShadowMap() {
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
  glViewport(0, 0, shadowMapSize_, shadowMapSize_);
  glClear(GL_DEPTH_BUFFER_BIT);
  glDisable(GL_BLEND);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depths away from the light, more so on slopes, to keep surfaces from
  // shadowing themselves.
  glPolygonOffset(1.5f, 3);
  GroupInstances(shadows_.casters, RunKind::DepthOnly, kMaxInstances, shadowRuns_);
  for (const InstanceRun& run : shadowRuns_) {
    GlProgram& program = programs_.Use(kMeshDepthOnly | PlacingOf(run));
    program.Set("toClip", shadows_.worldToClip);
    PlaceAndDraw(program, run, false);
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
}

GlProgram& MeshPainter::UseProgram(unsigned variant) {
  GlProgram& program = programs_.Use(variant);
  // The insertion fails when this camera has already set up the variant, so ten runs with one
  // variant set these uniforms once.
  if (!prepared_.insert(variant).second) return program;

  const Atmosphere& air = lighting_.atmosphere;
  // With fog from 20 to 120 this is 0.01, so a point at depth 70 is half fogged. The floor
  // prevents a division by zero when start and end meet; 0 switches the fog off.
  const float fogDensity = air.fog ? 1 / std::max(air.fogEnd - air.fogStart, 0.01f) : 0;
  program.Set("toClip", toClip_);
  program.Set("toShadow", shadows_.worldToClip);
  program.Set("eye", camera_->Object().Position());
  program.Set("forward", camera_->Object().Forward());
  program.Set("toSun", -lighting_.sunDirection);
  program.Set("sun", lighting_.sun.color * lighting_.sun.intensity);
  program.Set("ambientSky", air.ambientSky);
  program.Set("ambientGround", air.ambientGround);
  program.Set("fogColor", air.skyHorizon);
  program.Set("ranges", Vec4(air.fogStart, fogDensity, lighting_.sun.shadowDistance,
                             shadows_.texelSize * kNormalOffset));
  program.Set("shadowMap", kShadowUnit);
  return program;
}

void MeshPainter::Paint(const InstanceRun& run) {
  const MeshDraw& draw = *run.draws.front();
  const Surface& surface = *draw.surface;
  const Shader& shader = *surface.shader;
  // A lit surface on a layer that the sun does not reach still gets ambient light, so the shader
  // is told about both.
  const bool sunlit = shader.lit && lighting_.sun.cullingMask.Has(draw.layer);
  unsigned variant = PlacingOf(run);
  if (surface.texture) variant |= kMeshTextured;
  if (sunlit && draw.receiveShadows && !shadows_.casters.empty()) {
    variant |= kMeshShadowed;
    if (resources_.Quality() == GlQuality::Fine) variant |= kMeshSoftShadows;
  }

  const bool blended = shader.blend != BlendMode::Opaque;
  GlProgram& program = UseProgram(variant);
  program.Set("tint", surface.color);
  program.Set("emission", surface.emission);
  program.Set("rim", surface.rim);
  program.Set("lit", Vec3(shader.lit, sunlit, lighting_.sun.shadowStrength));
  // Opaque gives (0, 1), additive (1, 0) and other blending (1, 1). With 0 in second place the
  // shader writes an alpha of 0, so the colour is added to what is behind it.
  program.Set("blending", Vec3(blended, shader.blend != BlendMode::Additive, 0));
  if (surface.texture) {
    resources_.Bind(*surface.texture, 0);
    program.Set("tiling", surface.tiling);
  }
  SetGlSwitch(GL_BLEND, blended);
  // Blended surfaces are tested against depth but must not hide what is drawn after them.
  glDepthMask(!blended);
  PlaceAndDraw(program, run, upsideDown_);
  glDepthMask(GL_TRUE);
}

void MeshPainter::PlaceAndDraw(GlProgram& program, const InstanceRun& run, bool upsideDown) {
  const MeshDraw& draw = *run.draws.front();
  if (run.draws.size() > 1) {
    UploadPoses(run);
    program.Set("poses", kPoseUnit);
  } else if (draw.bones.empty()) {
    program.Set("model", draw.world);
  } else {
    bones_.clear();
    // The shader wants the top three rows as columns: transposing puts them there, and the
    // conversion drops the fourth, which is constant in an affine matrix.
    for (const Mat4& bone : draw.bones) bones_.emplace_back(glm::transpose(bone));
    glUniformMatrix3x4fv(program.Location("bones"), bones_.size(), GL_FALSE, &bones_[0][0].x);
  }
  // Clockwise is the front. A mirrored placement and an upside-down picture each reverse that, and
  // together they cancel out. The first draw decides for the run, so all its draws must agree.
  glFrontFace(IsMirrored(draw) == upsideDown ? GL_CW : GL_CCW);
  SetGlSwitch(GL_CULL_FACE, !draw.surface->twoSided);
  glEnable(GL_DEPTH_TEST);

  const Mesh::Part& part = draw.mesh->parts[draw.part];
  resources_.Bind(*draw.mesh);
  resources_.DrawTriangles(part.firstIndex, part.indexCount, run.draws.size());
}

void MeshPainter::UploadPoses(const InstanceRun& run) {
  // A rigid draw takes the room of one bone. Two draws of 20 bones fill 60 by 2 texels; every draw
  // needs the same number of bones, or the rows after it would shift.
  const size_t bones = std::max<size_t>(run.draws.front()->bones.size(), 1);
  poseRows_.clear();
  const auto add = [&](const Mat4& matrix) {
    for (int row = 0; row < 3; ++row) poseRows_.push_back(glm::row(matrix, row));
  };
  for (const MeshDraw* draw : run.draws) {
    if (draw->bones.empty()) add(draw->world);
    for (const Mat4& bone : draw->bones) add(bone);
  }
  glActiveTexture(GL_TEXTURE0 + kPoseUnit);
  glBindTexture(GL_TEXTURE_2D, poses_);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, static_cast<GLsizei>(3 * bones),
                  static_cast<GLsizei>(run.draws.size()), GL_RGBA, GL_FLOAT, poseRows_.data());
}

void MeshPainter::PaintSky() {
  // Half the view's height at distance 1, about 0.577 for a field of view of 60 degrees.
  const float height = std::tan(camera_->FieldOfView() * kDegToRad / 2);
  GlProgram& program = sky_.Use(0);
  program.Set("forward", camera_->Object().Forward());
  program.Set("right", camera_->Object().Right() * height * camera_->Aspect());
  program.Set("up", camera_->Object().Up() * (upsideDown_ ? -height : height));
  program.Set("top", lighting_.atmosphere.skyTop);
  program.Set("horizon", lighting_.atmosphere.skyHorizon);
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  // The shader makes its corners from gl_VertexID, so this vertex array has no attributes.
  glBindVertexArray(noVertices_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  // This draw bypasses DrawTriangles, so it is counted by hand.
  ++resources_.stats.drawCalls;
  ++resources_.stats.triangles;
}

}  // namespace engine
