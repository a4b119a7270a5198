/*
 * Picks a fresh target on every engine update: each enemy mob that passes the checks becomes a
 * pixel offset from the screen's centre, and the shortest offset is published for other code to
 * read. The scale and the radius are worked out once, at start, from a canvas, and every later
 * test uses them. The checks on one mob run from the cheap flags through the screen position to
 * the physics ray, so that a ray is cast only for a head already inside the circle.
 */
#include "gameplay/aiming/auto_aiming.h"

#include <glm/geometric.hpp>

#include "core/context/context.h"
#include "core/time/engine_events.h"
#include "engine/loop/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/mobs_utils.h"
#include "gameplay/scene/level_scene_controller.h"
#include "tables/battle/mob_tables.h"
#include "ui/framework/elements/ui_main_hierarchy.h"

namespace zavudu {
namespace {

constexpr float kRadius = 360;

/// The game's canvas, or else the first screen canvas: they share one reference size.
const engine::Canvas* GameCanvas(const Ref<CanvasHolder>& holder) {
  if (holder && holder->canvas) return holder->canvas.Get();
  for (const engine::Canvas* canvas : engine::FindComponents<engine::Canvas>())
    if (canvas->Space() == engine::CanvasSpace::Screen && canvas->IsRoot()) return canvas;
  return nullptr;
}

}  // namespace

void AutoAiming::Initialize() {
  mobsManager_ = GetSharedObject<MobsManager>();
  const engine::Canvas* canvas = GameCanvas(TryGetSharedObject<CanvasHolder>());
  scale = canvas ? canvas->ScaleFactor() : 1;
  // The radius is given at the canvas's reference size, so it grows with the scale: a factor of
  // 1.5 makes it 540 screen pixels.
  insideRadius = kRadius * scale;
  AddDisposable(context->events.Subscribe<EngineUpdateEvent>(this, &AutoAiming::EngineUpdate));
}

void AutoAiming::EngineUpdate() {
  std::optional<engine::Vec2> nearest;
  for (const auto& mob : mobsManager_->EnemyMobs()) {
    const std::optional<engine::Vec2> offset = mob ? Offset(*mob) : std::nullopt;
    // On equal lengths the mob that comes first in the list stays the target.
    if (offset && (!nearest || glm::length(*offset) < glm::length(*nearest))) nearest = offset;
  }
  targetScreenPosition = nearest.value_or(engine::Vec2(0, 0));
}

std::optional<engine::Vec2> AutoAiming::Offset(MobController& mob) const {
  if (mob.IsDead() || !mob.IsMobLoaded || !mob.Entry || !MobsUtils::IsLevelTarget(*mob.Entry))
    return std::nullopt;
  // A mob without a head-shot target is aimed at by its head, and one without either by its
  // instance's own position.
  const engine::SceneObject* head = mob.HeadShotTarget ? mob.HeadShotTarget.Get()
                                    : mob.Head         ? mob.Head.Get()
                                                       : mob.Instance();
  const Ref<LevelSceneController> scene = TryGetSharedObject<LevelSceneController>();
  if (!head || !scene || !scene->MainCamera) return std::nullopt;
  const engine::Camera& camera = *scene->MainCamera;
  const engine::Vec3 point = camera.WorldToScreenPoint(head->Position());
  // Depth is tested before x and y are used, since a point behind the camera has no meaningful
  // place on the screen.
  if (point.z <= 0) return std::nullopt;
  const engine::ScreenSize screen = engine::Engine::Current().Screen();
  // On a 1000x600 screen a head at (620, 340) gives (120, 40), about 126 pixels from the centre.
  const engine::Vec2 offset{point.x - static_cast<float>(screen.width) * 0.5f,
                            point.y - static_cast<float>(screen.height) * 0.5f};
  if (glm::length(offset) > insideRadius) return std::nullopt;
  const engine::Vec3 from = camera.Object().Position();
  const std::optional<engine::RaycastHit> hit =
      engine::physics::Raycast({from, glm::normalize(head->Position() - from)});
  // Whatever the ray meets on its way to the head must carry the mob tag, so a wall in between
  // rules the mob out.
  if (!hit || !hit->collider || hit->collider->Object().Tag() != "Mob") return std::nullopt;
  return offset;
}

}  // namespace zavudu
