/*
 * Turns each particle into quads in world space: one for a card, three for a cube. The constructor
 * fixes what the particles share, such as the eye, the facing and the size limits; Paint then
 * places, sizes and colours one particle, and both its paths end in PaintCard. Pictures for the
 * built-in looks are computed pixel by pixel when ParticleSprites is built, and serve when the
 * settings name no sprite.
 */
#include "engine/effects/particle_painter.h"

#include <cmath>
#include <limits>

#include "engine/loop/engine.h"
#include "engine/math/scalar.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// The brightness and opacity of a look at a point of the square from -1 to 1.
Vec2 Shade(ParticleLook look, Vec2 point) {
  // A soft edge: 0 at the edge and 1 from 1/24 inside it, which is about 1.3 pixels, as a cell's
  // 64 pixels span 2 units.
  const auto within = [](float distance, float edge) { return Clamp01((edge - distance) * 24); };
  const float radius = glm::length(point);
  switch (look) {
    case ParticleLook::Glow: return {1, glm::smoothstep(0.0f, 1.0f, 1 - radius)};
    case ParticleLook::Puff: {
      // The absolute sine of three times the angle peaks six times a turn, so the outline has six
      // lobes between radius 0.78 and 0.94.
      const float lobes = 0.78f + 0.16f * std::abs(std::sin(3 * std::atan2(point.y, point.x)));
      const float lit = within(glm::distance(point, Vec2(-0.2f)), 0.8f);
      return {0.86f + 0.14f * lit, within(radius, lobes)};
    }
    case ParticleLook::Star:
      return {1, within(std::sqrt(std::abs(point.x)) + std::sqrt(std::abs(point.y)), 1.05f)};
    case ParticleLook::Ring:
      return {1, within(radius, 0.95f) * glm::smoothstep(0.62f, 0.88f, radius)};
    default: return {1, within(radius, 0.95f)};
  }
}

/// The built-in looks that need a picture, side by side in one texture.
class ParticleSprites final : public Module {
 public:
  ParticleSprites() {
    Image image(kCell * kCount, kCell);
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        const Vec2 point = (Vec2(x % kCell, y) + 0.5f) * (2.0f / kCell) - 1.0f;
        const Vec2 shade = Shade(static_cast<ParticleLook>(x / kCell), point);
        image.At(x, y) = Color{shade.x, shade.x, shade.x, shade.y};
      }
    }
    const auto texture = std::make_shared<Texture>(std::move(image));
    for (int i = 0; i < kCount; ++i) {
      const Rect cell{static_cast<float>(i * kCell), 0, kCell, kCell};
      sprites_[i] = std::make_shared<Sprite>(Sprite{.texture = texture, .rect = cell});
    }
  }

  /// Null for a plain look.
  Asset<Sprite> Of(ParticleLook look) const {
    return static_cast<size_t>(look) < kCount ? sprites_[static_cast<size_t>(look)] : nullptr;
  }

 private:
  static constexpr int kCell = 64;
  // Looks before Square get a cell and the rest have no sprite, so a new look that needs a picture
  // must be listed before Square.
  static constexpr int kCount = static_cast<int>(ParticleLook::Square);

  std::array<Asset<Sprite>, kCount> sprites_;
};

/// Half the particle that spans `share` of the view's height, per metre from the eye: the view is
/// 2 tan(fov / 2) high per metre. `unlimited` for no share or an orthographic view.
float HalfPerMetre(float share, const Camera& viewer, float unlimited) {
  if (share <= 0 || viewer.Orthographic()) return unlimited;
  // With a 90 degree view and a share of 0.1 this is 0.1: at 10 m the view is 20 m high, and the
  // limit is a half size of 1 m.
  return share * std::tan(viewer.FieldOfView() * kDegToRad / 2);
}

}  // namespace

// Members are initialised in the order of their declaration, and style_ reads sprite_, so sprite_
// must stay declared before it.
ParticlePainter::ParticlePainter(const ParticleSettings& settings, const Transform& emitter,
                                 const Camera& viewer)
    : settings_(settings),
      emitter_(emitter),
      eye_(viewer.Object().Position()),
      scale_(std::abs(emitter.WorldScale().x)),
      widestHalfPerMetre_(
          HalfPerMetre(settings.widestShareOfView, viewer, std::numeric_limits<float>::infinity())),
      narrowestHalfPerMetre_(HalfPerMetre(settings.narrowestShareOfView, viewer, 0)),
      facing_(settings.flat ? emitter.Rotation() * AngleAxis(90, kRight)
                            : viewer.Object().Rotation()),
      sprite_(settings.sprite ? settings.sprite : Get<ParticleSprites>().Of(settings.look)),
      style_{.texture = sprite_ ? sprite_->texture : nullptr, .additive = settings.additive} {}

void ParticlePainter::Paint(const Particle& particle, DrawList& list) const {
  const bool local = settings_.local;
  const Vec3 placed = local ? emitter_.TransformPoint(particle.position) : particle.position;
  const float distance = glm::distance(placed, eye_);
  // Never past the eye: a particle nearer than that is drawn where it is.
  const Vec3 center = distance > 2 * settings_.towardsEye
                          ? placed + (eye_ - placed) * (settings_.towardsEye / distance)
                          : placed;
  if (settings_.hiddenNearEye > 0 && distance < settings_.hiddenNearEye) return;
  // ParticleSystem::Move has already erased particles whose age has reached their lifetime, so the
  // lifetime is above zero here and the result below 1.
  const float life = particle.age / particle.lifetime;
  // The widest limit is applied last, so it wins where the two conflict.
  const float half =
      std::min(std::max(particle.size * settings_.sizeOverLife.Evaluate(life) * scale_ / 2,
                        narrowestHalfPerMetre_ * distance),
               widestHalfPerMetre_ * distance);
  const Color color = particle.tint * settings_.color.Evaluate(life);
  const float angle = particle.angle + particle.spin * particle.age;

  if (settings_.look == ParticleLook::Cube) return PaintCube(center, half, angle, color, list);
  if (settings_.stretch > 0) {
    const Vec3 velocity =
        local ? emitter_.TransformDirection(particle.velocity) * scale_ : particle.velocity;
    // At size 0.2, 10 m/s and stretch 0.05, half the length is 0.1 + 0.25, so the card is 0.7 m
    // long: the 0.5 m flown plus the size.
    const Vec3 along = Normalized(velocity) * half + velocity * (settings_.stretch / 2);
    // At right angles to both the flight and the line of sight, so the card turns its broad side
    // to the eye.
    const Vec3 across = Normalized(glm::cross(velocity, center - eye_)) * half;
    return PaintCard(center, across, along, color, list);
  }
  const Quat turn = facing_ * AngleAxis(angle, kForward);
  PaintCard(center, turn * kRight * half, turn * kUp * half, color, list);
}

void ParticlePainter::PaintCard(Vec3 center, Vec3 right, Vec3 up, Color color,
                                DrawList& list) const {
  const Color32 bytes = color;
  const auto corner = [&](float x, float y) {
    const Vec2 uv = sprite_ ? sprite_->Uv(Vec2(x, y) / 2.0f + 0.5f) : Vec2();
    return DrawVertex{center + right * x + up * y, uv, bytes};
  };
  list.AddQuad({corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)}, style_);
}

void ParticlePainter::PaintCube(Vec3 center, float halfSize, float angle, Color color,
                                DrawList& list) const {
  const glm::mat3 axes = glm::mat3_cast(FromEuler({angle, angle * 0.7f, angle * 0.3f}));
  // Only the three faces towards the eye are drawn, so that they need no depth.
  for (int i = 0; i < 3; ++i) {
    const Vec3 normal = glm::dot(axes[i], eye_ - center) > 0 ? axes[i] : -axes[i];
    // An upward face gets 1.05 of the colour, a sideways one 0.8 and a downward one 0.55; alpha is
    // put back so that shading leaves opacity alone.
    const Color lit = (color * (0.8f + 0.25f * normal.y)).WithAlpha(color.a);
    PaintCard(center + normal * halfSize, axes[(i + 1) % 3] * halfSize,
              axes[(i + 2) % 3] * halfSize, lit, list);
  }
}

}  // namespace engine
