#pragma once

#include "core/context/context.h"
#include "core/events/subscription.h"
#include "engine/physics/physics.h"

namespace engine {
class TrailRenderer;
}

namespace zavudu {

class FXController;
class FXInstance;

/// The flying visual of one shot: a pooled instance of an effect that moves from `from` to `to` at
/// `speed` and calls `collisionHandler` once on arrival. It gives the instance back when its trail
/// has faded, or on arrival when the effect has no trail; `ended` then tells the owner that it may
/// retire the projectile.
class Projectile final : public Tracked {
 public:
  Projectile(Ref<Context> context, FXController& fx);
  ~Projectile() override;

  /// Takes an instance, puts it at `from` facing `to`, starts moving and plays the effect's sound.
  void Play();
  /// Clears the trail, stops moving and gives the instance back. Harmless when repeated.
  void Dispose();

  engine::Vec3 from{0};
  engine::Vec3 to{0};
  /// Units per second.
  float speed = 0;
  /// The flight ends on a surface that was hit, not in the air.
  bool wasHit = false;
  engine::RaycastHit raycastHit;
  Delegate<void(Projectile&)> collisionHandler;
  Action ended;

 private:
  void Step();
  void Arrive();

  Ref<FXInstance> instance_;
  Ref<Context> context_;
  Ref<FXController> fx_;
  Ref<engine::TrailRenderer> trailRenderer_;
  bool isCollised_ = false;
  /// Where the flight is; the instance follows it when it has an object.
  engine::Vec3 position_{0};
  Subscription update_;
};

}  // namespace zavudu
