#pragma once

#include "engine/effects/particle_settings.h"
#include "engine/render/draw_list.h"

namespace engine {

class Camera;
class Transform;

/// Turns the particles of one emitter into triangles in the world, as one viewer sees them.
class ParticlePainter {
 public:
  /// All must outlive the painter.
  ParticlePainter(const ParticleSettings& settings, const Transform& emitter, const Camera& viewer);

  void Paint(const Particle& particle, DrawList& list) const;

 private:
  void PaintCard(Vec3 center, Vec3 right, Vec3 up, Color color, DrawList& list) const;
  void PaintCube(Vec3 center, float halfSize, float angle, Color color, DrawList& list) const;

  const ParticleSettings& settings_;
  const Transform& emitter_;
  const Vec3 eye_;
  const float scale_;
  /// Half the widest particle that the settings allow, per metre from the eye.
  const float widestHalfPerMetre_;
  /// Half the narrowest, likewise.
  const float narrowestHalfPerMetre_;
  /// Turns the xy plane to where the cards lie.
  const Quat facing_;
  const Asset<Sprite> sprite_;
  const DrawStyle style_;
};

}  // namespace engine
