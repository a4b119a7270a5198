#pragma once

#include "core/events/subscription.h"
#include "core/ownership.h"
#include "engine/physics/physics.h"

namespace engine {
class TrailRenderer;
}

namespace zavudu {

class Context;
class FXController;
class FXInstance;

/// The flying look of one shot: a pooled effect that travels from `from` to `to` and calls
/// `collisionHandler` once on arrival. Its instance goes back to the pool when its trail has faded,
/// or at once for an effect without a trail.
class Projectile : public Tracked {
 public:
  Projectile(Ref<Context> context, FXController& fx) : context_(std::move(context)), fx_(fx) {}
  ~Projectile() override;

  void Play();
  void Dispose();
  bool Arrived() const { return isCollised; }

  engine::Vec3 from{0};
  engine::Vec3 to{0};
  /// Units per second.
  float speed = 0;
  /// The flight ends on a surface, not in the air.
  bool wasHit = false;
  engine::RaycastHit raycastHit;
  Delegate<void(Projectile&)> collisionHandler;

 private:
  void EngineUpdate();

  Ref<Context> context_;
  FXController& fx_;
  Ref<FXInstance> instance_;
  Ref<engine::TrailRenderer> trailRenderer_;
  Subscription update_;
  bool isCollised = false;
};

}  // namespace zavudu
