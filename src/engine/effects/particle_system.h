#pragma once

#include <vector>

#include "engine/effects/particle_settings.h"
#include "engine/loop/random.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace engine {

/// Emits and draws particles, and is their renderer. It starts afresh whenever it is enabled.
/// Particles move only while they are drawn, and nothing that the game can ask depends on them.
class ParticleSystem final : public Renderer {
 public:
  void Fields(FieldList& fields) override;
  void OnFieldsChanged() override;

  /// The seconds for which it emits, or of one round when it loops.
  float Duration() const { return settings_.duration; }
  /// Starts emitting from the beginning.
  void Play();
  /// Stops emitting; the particles live on.
  void Stop() { emitting_ = false; }

  /// Just its object's position.
  Bounds WorldBounds() const override;
  void Collect(RenderQueue& queue) override;

 private:
  void OnEnable() override;
  void CatchUp();
  void EmitBetween(double from, double to);
  void Emit(Vec3 origin);
  void Move(float seconds);

  ParticleSettings settings_;
  std::vector<Particle> particles_;
  RandomStream random_;
  bool emitting_ = false;
  double startedAt_ = 0;
  double simulatedUntil_ = 0;
  /// Where the emitter was then; nothing before the first step.
  std::optional<Vec3> lastOrigin_;
  DrawList list_;
};

}  // namespace engine
