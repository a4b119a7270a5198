/*
 * Moves an effect instance from `from` to `to` in steps driven by the engine update, which Play
 * subscribes to and Dispose ends. Reaching the target calls the collision handler; the steps then
 * go on until the trail is empty, after which the instance is released and `ended` is raised. The
 * end points and speed must be set before Play.
 */
#include "gameplay/shooting/projectile.h"

#include "animation/effects/fx_controller.h"
#include "core/events/safe_invoke.h"
#include "core/time/engine_events.h"
#include "engine/effects/trail_renderer.h"
#include "engine/scene/scene_object.h"

namespace zavudu {

Projectile::Projectile(Ref<Context> context, FXController& fx)
    : context_(std::move(context)), fx_(fx) {}

Projectile::~Projectile() { Dispose(); }

void Projectile::Play() {
  FXInstance& instance = fx_->GetInstance();
  instance_ = instance;
  position_ = from;
  if (engine::SceneObject* object = instance.Object()) {
    const engine::Vec3 direction = to - from;
    // With equal ends the direction has no length and cannot be normalised, so the object keeps
    // its rotation.
    const engine::Quat facing = glm::dot(direction, direction) > 0
                                    ? engine::LookRotation(glm::normalize(direction))
                                    : object->Rotation();
    object->SetPositionAndRotation(from, facing);
    if (auto trails = object->GetComponentsInChildren<engine::TrailRenderer>(); !trails.empty())
      trailRenderer_ = *trails.front();
  }
  update_ = context_->events.Subscribe<EngineUpdateEvent>(this, &Projectile::Step);
  fx_->TryPlaySound(this);
}

void Projectile::Step() {
  const engine::Vec3 left = to - position_;
  // Compares squared distance, so the limit is 0.00001 units.
  if (glm::dot(left, left) >= 1e-10f) {
    position_ = engine::MoveTowards(position_, to, speed * EngineEventInfo::deltaTime);
    if (engine::SceneObject* object = instance_ ? instance_->Object() : nullptr)
      object->SetPosition(position_);
    return;
  }
  if (!isCollised_) Arrive();
  // An effect without a trail has nothing left to show once it has arrived.
  if (trailRenderer_ && trailRenderer_->PositionCount() > 0) return;
  Dispose();
  // Raised last, since the owner may give this object up inside the callback.
  SafeInvoke(ended);
}

void Projectile::Arrive() {
  isCollised_ = true;
  SafeInvoke(collisionHandler, *this);
}

void Projectile::Dispose() {
  if (trailRenderer_) trailRenderer_->Clear();
  trailRenderer_.Reset();
  update_.Dispose();
  if (instance_ && fx_) fx_->ReleaseInstance(*instance_);
  instance_.Reset();
}

}  // namespace zavudu
