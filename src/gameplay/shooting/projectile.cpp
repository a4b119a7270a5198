#include "gameplay/shooting/projectile.h"

#include "animation/effects/fx_controller.h"
#include "core/context/context.h"
#include "core/events/safe_invoke.h"
#include "core/time/engine_events.h"
#include "engine/effects/trail_renderer.h"
#include "engine/scene/scene_object.h"

namespace zavudu {

Projectile::~Projectile() { Dispose(); }

void Projectile::Play() {
  FXInstance& instance = fx_.GetInstance();
  instance_ = instance;
  engine::SceneObject* object = instance.Object();
  if (object) {
    object->SetPosition(from);
    if (glm::distance(from, to) > 0) object->LookAt(to);
    trailRenderer_ = object->GetComponentInChildren<engine::TrailRenderer>();
  }
  update_ = context_->events.Subscribe<EngineUpdateEvent>(this, &Projectile::EngineUpdate);
  fx_.TryPlaySound(this);
}

void Projectile::EngineUpdate() {
  engine::SceneObject* object = instance_ ? instance_->Object() : nullptr;
  if (!object) return Dispose();
  const engine::Vec3 position = object->Position();
  const engine::Vec3 left = to - position;
  if (glm::dot(left, left) >= 1e-10f) {
    const float step = speed * EngineEventInfo::deltaTime;
    const float distance = glm::length(left);
    object->SetPosition(step >= distance ? to : position + left / distance * step);
    return;
  }
  if (!isCollised) {
    isCollised = true;
    if (collisionHandler) SafeInvoke(collisionHandler, *this);
  }
  // Without a trail there is nothing left to fade.
  if (!trailRenderer_ || trailRenderer_->PositionCount() == 0) Dispose();
}

void Projectile::Dispose() {
  if (trailRenderer_) trailRenderer_->Clear();
  trailRenderer_.Reset();
  update_.Dispose();
  if (instance_) fx_.ReleaseInstance(*instance_);
  instance_.Reset();
}

}  // namespace zavudu
