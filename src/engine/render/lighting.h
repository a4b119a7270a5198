#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

class Camera;

/// The defaults are a clear day.
struct Sunlight {
  Color color{1.0f, 0.95f, 0.82f};
  float intensity = 0.55f;
  /// How much of the sun a shadow takes away; 0 draws no shadows.
  float shadowStrength = 1;
  /// How far from the camera shadows reach, in metres.
  float shadowDistance = 90;
  /// The layers that it shines on.
  LayerMask cullingMask;
};

/// The defaults are a clear day.
struct Atmosphere {
  Color skyTop{0.22f, 0.56f, 0.96f};
  /// Also the colour of the fog, so that far things melt into the sky.
  Color skyHorizon{0.76f, 0.9f, 1.0f};
  /// The light on faces that look up, and on those that look down.
  Color ambientSky{0.62f, 0.68f, 0.82f};
  Color ambientGround{0.52f, 0.47f, 0.46f};
  bool fog = true;
  /// In metres from the camera.
  float fogStart = 45;
  float fogEnd = 260;
};

/// The sun, which shines along its object's z.
class Light final : public Component {
 public:
  void Fields(FieldList& fields) override;

  uint32_t CullingMask() const { return sunlight.cullingMask.bits; }
  void SetCullingMask(uint32_t mask) { sunlight.cullingMask.bits = mask; }

  Sunlight sunlight;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// A scene's sky, ambient light and fog.
class Environment final : public Component {
 public:
  /// The newest running one of the active scene, or else of any; null when there is none.
  static Environment* Current();

  void Fields(FieldList& fields) override;

  Atmosphere atmosphere;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// The light in which a camera sees the world.
struct Lighting {
  /// From the current environment and the light chosen likewise, with the defaults for either.
  static Lighting For(const Camera& camera);

  /// The way that the sun's rays travel.
  Vec3 sunDirection;
  Sunlight sun;
  Atmosphere atmosphere;
};

}  // namespace engine
