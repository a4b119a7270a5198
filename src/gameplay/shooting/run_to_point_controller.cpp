/*
 * Keeps the level's cover points in order and moves the scene's view, the follow camera and the
 * waves from one to the next. A damage event reaches `HandleMob`, which only asks the game-state
 * manager for a run; the game states then call `EnableCamera`, `GetNextPoint` and finally
 * `ApplyPoint` with a wave. `points_` and `currentPoint_` are the shared state, and the index is
 * reduced by the number of points wherever it is used. `GoToPoint` bypasses the states and does
 * the whole move in one call.
 */
#include "gameplay/shooting/run_to_point_controller.h"

#include <algorithm>

#include "core/context/context.h"
#include "engine/assets/folder_source.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/templates/template.h"
#include "gameplay/aiming/shooting_camera_controller.h"
#include "gameplay/damage/damage_events.h"
#include "gameplay/mobs/map_point.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/mobs/player_mob_holder.h"
#include "gameplay/scene/camera_view_anchors.h"
#include "gameplay/scene/cover_config.h"
#include "gameplay/scene/level_scene_controller.h"
#include "gameplay/shooting/physics_controller.h"
#include "gameplay/states/game_state_manager.h"

namespace zavudu {
namespace {

/// The follow camera of a point that has none of its own.
constexpr const char* kRunToPointCamera = "RunToPointVirtualCamera";

}  // namespace

void RunToPointController::Initialize() {
  sceneController_ = GetSharedObject<LevelSceneController>();
  cameraController_ = TryGetSharedObject<ShootingCameraController>();
  GetPoints();
  // With fewer than two points `mobsManager_` stays empty and damage is not listened to, so
  // `HandleMob` and `GoToPoint` return at once and `ApplyPoint` spawns nothing.
  if (points_.size() <= 1) return;
  mobsManager_ = GetSharedObject<MobsManager>();
  ListenToDamage();
  HandleMob();
}

void RunToPointController::ListenToDamage() {
  damage_ = context->events.Subscribe<MobWasDamagedEvent>(this, &RunToPointController::HandleMob);
}

void RunToPointController::GetPoints() {
  points_.clear();
  // Only the level's own scene: the last level's may still be unloading, the same scene perhaps.
  engine::Scene& scene = engine::Get<engine::Scenes>().Active();
  for (CoverConfig* point : scene.FindComponents<CoverConfig>(engine::Inactive::Include))
    points_.emplace_back(*point);
  // Without cover points the first Player map point stands in for one, taking the scene's anchors
  // if it has none of its own. This path returns before the sort and `ApplyPoint`.
  if (points_.empty()) {
    for (const Ref<MapPoint>& point : sceneController_->MapPoints) {
      if (!point || point->PointType != MapPointType::Player) continue;
      CoverConfig& cover = point->Object().GetOrAddComponent<CoverConfig>();
      if (!cover.anchors) cover.anchors = sceneController_->ViewAnchors;
      if (cover.anchors) cover.anchors->Object().SetActive(false);
      points_.emplace_back(cover);
      return;
    }
    return;
  }
  // Stable, so points with the same `order` keep the sequence in which the scene search returned
  // them.
  std::stable_sort(points_.begin(), points_.end(),
                   [](const auto& a, const auto& b) { return a->order < b->order; });
  // The front point matches the initial `currentPoint_` of 0. Only the view is set; no wave is
  // asked for.
  ApplyPoint(*points_.front(), false);
  for (const Ref<CoverConfig>& point : points_) {
    for (engine::VirtualCamera* camera :
         point->Object().GetComponentsInChildren<engine::VirtualCamera>()) {
      // A point's camera is switched off until its run; `EnableCamera` searches inactive children
      // too, so it can find it again.
      if (!camera->Object().ActiveInHierarchy()) continue;
      camera->Object().SetActive(false);
      break;
    }
  }
}

void RunToPointController::HandleMob() {
  if (!mobsManager_ || !mobsManager_->HasMoreWaves()) return;
  if (points_.size() < 2) return mobsManager_->SpawnNextWave();
  RunToNextPoint();
}

void RunToPointController::RunToNextPoint() {
  // Nothing moves here: the request goes to the game-state manager, and without one the call has
  // no effect.
  if (const Ref<GameStateManager> states = TryGetSharedObject<GameStateManager>())
    states->SetEnd(EndScreenType::RunToPoint);
}

CoverConfig* RunToPointController::GetNextPoint() {
  if (points_.empty()) return nullptr;
  // Advances before reading, so the first call gives point 1, not the starting point 0. The index
  // itself keeps growing: with 3 points it becomes 3, and 3 % 3 selects point 0 again.
  ++currentPoint_;
  return points_[static_cast<size_t>(currentPoint_) % points_.size()].Get();
}

void RunToPointController::ApplyPoint(CoverConfig& point, bool spawnWave) {
  // The scene must hold the new anchors before `ApplyAnchors` runs, and the camera controller is
  // told last.
  sceneController_->ViewAnchors = point.anchors;
  sceneController_->ApplyAnchors();
  if (cameraController_) cameraController_->UpdateAnchors();
  if (spawnWave && mobsManager_) mobsManager_->SpawnNextWave();
}

void RunToPointController::EnableCamera() {
  if (points_.empty()) return;
  // `GetNextPoint` has not advanced the index yet when this runs ahead of `RunToPointGameState`,
  // so the camera belongs to the point being left.
  CoverConfig& point = *points_[static_cast<size_t>(currentPoint_) % points_.size()];
  const Ref<PlayerMobHolder> holder = GetSharedObject<PlayerMobHolder>();
  engine::SceneObject* player = holder->Mob ? holder->Mob->Instance() : nullptr;
  auto handle = std::make_unique<LookAtCameraUtils::LookAtCameraHandle>();
  engine::VirtualCamera* own =
      point.Object().GetComponentInChildren<engine::VirtualCamera>(engine::Inactive::Include);
  if (own) {
    own->SetEnabled(true);
    own->Object().SetActive(true);
  } else {
    const auto source = engine::Resources().Load<engine::Template>(kRunToPointCamera);
    engine::SceneObject& object = engine::Instantiate(*source);
    own = object.GetComponentInChildren<engine::VirtualCamera>();
    if (!own) own = &object.AddComponent<engine::VirtualCamera>();
  }
  handle->camera = own;
  own->SetFollow(player);
  own->SetLookAt(player);
  AddCamera(std::move(handle));
}

void RunToPointController::AddCamera(
    std::unique_ptr<LookAtCameraUtils::LookAtCameraHandle> handle) {
  // Taken before the move, which empties `handle`.
  camera = handle.get();
  AddDisposable(std::move(handle));
}

void RunToPointController::GoToPoint(int32_t index) {
  if (points_.empty() || !mobsManager_) return;
  // Stops listening during the jump, so damage events raised while the old wave is being cleared
  // can't start a run through `HandleMob`. `ListenToDamage` subscribes again at the end.
  damage_.Dispose();
  const int32_t count = static_cast<int32_t>(points_.size());
  // In C++ the remainder keeps the sign of the dividend. With 3 points, index -1 gives -1, then 2
  // after adding the count, so stepping back from the first point reaches the last.
  currentPoint_ = ((index % count) + count) % count;
  CoverConfig& point = *points_[static_cast<size_t>(currentPoint_)];
  const Ref<PlayerMobHolder> holder = GetSharedObject<PlayerMobHolder>();
  if (engine::SceneObject* player = holder->Mob ? holder->Mob->Instance() : nullptr) {
    engine::Quat rotation = point.Object().Rotation();
    // Multiplying from the left turns the first point's facing by half a circle about the world's
    // up axis, not the point's own.
    if (currentPoint_ == 0) rotation = glm::angleAxis(glm::radians(180.f), engine::kUp) * rotation;
    player->SetPositionAndRotation(point.Object().Position(), rotation);
  }
  // No wave from here, because `TrySpawnMobs` below brings the one that belongs to this point.
  ApplyPoint(point, false);
  mobsManager_->ResetQueue(currentPoint_);
  GetSharedObject<PhysicsController>()->WaveKill();
  mobsManager_->TrySpawnMobs(currentPoint_, true);
  ListenToDamage();
}

void RunToPointController::RunToDebugPoint() {
  if (points_.size() <= 1) AddDebugPoint(5, 0, 0);
  RunToNextPoint();
}

void RunToPointController::AddDebugPoint(float x, float y, float z) {
  if (points_.empty() || !points_.back()->anchors) return;
  CoverConfig& last = *points_.back();
  engine::Vec3 position = last.Object().Position() + engine::Vec3(x, y, z);
  // Prefers a position sampled on the mesh, then the closest edge; if both fail, the plain offset
  // position is kept.
  if (auto onMesh = engine::navigation::SamplePosition(position, 10))
    position = *onMesh;
  else if (auto edge = engine::navigation::FindClosestEdge(position))
    position = *edge;
  engine::SceneObject& source = last.anchors->Object();
  engine::SceneObject& clone = engine::Instantiate(source, source.Parent());
  // Keeps the view's offset from its point: with the last point at (0, 0, 0), its view at (0, 2,
  // -3) and a new position of (5, 0, 0), the clone goes to (5, 2, -3).
  clone.SetPosition(position + (source.Position() - last.Object().Position()));
  CoverConfig& point = clone.AddComponent<CoverConfig>();
  point.order = static_cast<int32_t>(points_.size());
  point.anchors = clone.GetComponent<CameraViewAnchors>();
  points_.emplace_back(point);
  clone.SetActive(false);
}

}  // namespace zavudu
