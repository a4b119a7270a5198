#pragma once

#include <vector>

#include "engine/data/field_types.h"
#include "engine/images/sprite.h"
#include "engine/math/curve.h"

namespace engine {

/// A number drawn anew for each particle. Authored as one number or as [min, max].
using Spread = Vec2;

/// Colours at even steps along something. Authored as one colour or a list of "#" colours.
struct Gradient {
  /// `t` runs from 0 to 1.
  Color Evaluate(float t) const;

  std::vector<Color> colors = {Color::White()};
};

template <>
struct FieldTraits<Gradient> {
  static void Load(Gradient& gradient, const DataNode& node, const LoadContext& context);
};

/// The built-in looks. A `Cube` is a tumbling solid; the others face the camera.
enum class ParticleLook { Glow, Disc, Puff, Star, Ring, Square, Cube };
constexpr const char* EnumNames(ParticleLook) { return "Glow Disc Puff Star Ring Square Cube"; }

/// Lengths are in metres before the object's scale, times in seconds and angles in degrees.
struct ParticleSettings {
  void Fields(FieldList& fields);

  float duration = 1;
  float delay = 0;
  bool loop = false;
  bool playOnEnable = true;
  /// Particles at the start of each round, and each second of it.
  int burst = 0;
  float rate = 0;

  /// They start within this sphere plus this box, and fly within `cone` degrees of `direction`.
  float radius = 0;
  Vec3 box;
  Vec3 direction = kForward;
  float cone = 180;
  Spread speed{1};
  Spread lifetime{1};
  /// Downwards in the world, in metres a second squared.
  float gravity = 0;
  /// The rate at which speed decays, each second.
  float drag = 0;
  /// Whether particles move with the object after they are born.
  bool local = false;

  ParticleLook look = ParticleLook::Glow;
  /// In place of `look`.
  Asset<Sprite> sprite;
  bool additive = false;
  Spread size{0.3f};
  Curve sizeOverLife = Curve::Constant(1);
  /// Each particle takes one of these, and multiplies it by `color` over its life.
  std::vector<Color> tints;
  Gradient color;
  Spread angle{0, 360};
  Spread spin{0};
  /// Draws a particle as long as the way that it flies in this many seconds.
  float stretch = 0;
  /// Lays particles in the object's xz plane, as for a shock wave on the ground.
  bool flat = false;
  /// In metres: a particle nearer the eye than this is not drawn, as a bullet's glow that flies by
  /// the camera would fill the view; 0 draws every one.
  float hiddenNearEye = 0;
  /// In metres: each particle is drawn this much nearer the eye than it is, so that one sitting on
  /// a surface, as the mark where a shot struck, is not cut by that surface; 0 draws it in place.
  float towardsEye = 0;
  /// However near the eye a particle is, it spans at most this share of the view's height, as a
  /// bullet's glow seen through a scope's narrow view would cover much of it; 0 for no limit.
  float widestShareOfView = 0;
  /// However far from the eye a particle is, it spans at least this share of the view's height, as
  /// the mark where a shot struck far off must still be seen in the wide view; 0 for no limit.
  float narrowestShareOfView = 0;
};

struct Particle {
  Vec3 position;
  Vec3 velocity;
  Color tint;
  float age = 0;
  float lifetime = 0;
  float size = 0;
  float angle = 0;
  float spin = 0;
};

}  // namespace engine
