#include "player/sight.h"

#include <glm/geometric.hpp>
#include <vector>

#include "core/context/context.h"
#include "engine/loop/engine.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/mobs/mob_hierarchy.h"
#include "gameplay/mobs/mobs_manager.h"
#include "tables/battle/mob_tables.h"

namespace zavudu::drive {
namespace {

/// Below the head: the chest, for a mob whose head is hidden.
constexpr float kChestHeight = 1.2f;

engine::Vec2 ScreenSize() {
  const engine::ScreenSize screen = engine::Engine::Current().Screen();
  return {static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

Ref<MobsManager> Mobs(const Context& game) { return game.TryFindServiceDebug<MobsManager>(); }

/// The nearest thing on the ray belongs to `mob`.
bool FirstHitIs(const engine::Ray& ray, const MobController& mob) {
  const std::optional<engine::RaycastHit> hit = engine::physics::Raycast(ray, 100);
  if (!hit || !hit->collider) return false;
  const auto* hierarchy = hit->collider->Object().GetComponentInParent<MobHierarchy>();
  return hierarchy && &hierarchy->Object() == mob.Instance();
}

/// The head first, then the chest.
std::vector<engine::Vec3> AimPoints(const MobController& mob) {
  std::vector<engine::Vec3> points;
  if (const engine::SceneObject* head =
          mob.HeadShotTarget ? mob.HeadShotTarget.Get() : mob.Head.Get())
    points.push_back(head->Position());
  points.push_back(mob.Instance()->Position() + engine::Vec3(0, kChestHeight, 0));
  return points;
}

/// A point of the mob that the camera sees, if any.
std::optional<engine::Vec3> SeenPoint(const engine::Camera& camera, const MobController& mob) {
  const engine::Vec3 eye = camera.Object().Position();
  for (const engine::Vec3& point : AimPoints(mob)) {
    if (!OffsetFromCentre(point)) continue;
    if (FirstHitIs({eye, glm::normalize(point - eye)}, mob)) return point;
  }
  return std::nullopt;
}

bool Alive(const MobController* mob) { return mob && !mob->IsDead() && mob->Instance(); }

/// A boss walks off to the exit, so he comes first.
bool IsBoss(const MobController& mob) {
  const RowRef<MobTypesEntry> type = mob.MobType();
  return type && type->LevelBoss;
}

}  // namespace

std::optional<SightTarget> FindTarget(const Context& game, MobController* preferred) {
  const Ref<MobsManager> mobs = Mobs(game);
  const engine::Camera* camera = engine::Camera::Main();
  if (!mobs || !camera) return std::nullopt;
  std::optional<SightTarget> seen, ahead;
  float seenDistance = 0;
  for (const auto& mob : mobs->EnemyMobs()) {
    if (!Alive(mob.get())) continue;
    const std::optional<engine::Vec3> point = SeenPoint(*camera, *mob);
    if (!point) {
      const engine::Vec3 chest = AimPoints(*mob).back();
      if (!ahead && OffsetFromCentre(chest)) ahead = SightTarget{mob.get(), chest, false};
      continue;
    }
    // Bosses sort before the rest, then the nearest to the crosshair.
    const float distance = glm::length(*OffsetFromCentre(*point)) - (IsBoss(*mob) ? 1e6f : 0);
    if (seen && distance >= seenDistance) continue;
    seen = SightTarget{mob.get(), *point};
    seenDistance = distance;
  }
  // The enemy held in the sight stays there, unless a boss shows up.
  if (Alive(preferred) && (!seen || !IsBoss(*seen->mob) || IsBoss(*preferred))) {
    if (const auto point = SeenPoint(*camera, *preferred)) return SightTarget{preferred, *point};
  }
  return seen ? seen : ahead;
}

std::optional<engine::Vec2> OffsetFromCentre(engine::Vec3 point) {
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera) return std::nullopt;
  const engine::Vec3 view = camera->WorldToViewportPoint(point);
  if (view.z <= 0) return std::nullopt;
  return (engine::Vec2(view.x, view.y) - engine::Vec2(0.5f)) * ScreenSize();
}

bool OnTarget(const MobController& mob) {
  const engine::Camera* camera = engine::Camera::Main();
  return camera && Alive(&mob) && FirstHitIs(camera->ScreenPointToRay(ScreenSize() * 0.5f), mob);
}

}  // namespace zavudu::drive
