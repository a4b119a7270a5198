#include "gameplay/shooting/run_to_point_controller.h"

#include <algorithm>

#include "core/context/context.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "gameplay/aiming/shooting_camera_controller.h"
#include "gameplay/damage/damage_events.h"
#include "gameplay/mobs/map_point.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/scene/camera_view_anchors.h"
#include "gameplay/scene/cover_config.h"
#include "gameplay/scene/level_scene_controller.h"
#include "gameplay/states/game_state_manager.h"

namespace zavudu {

void RunToPointController::Initialize() {
  sceneController_ = GetSharedObject<LevelSceneController>();
  cameraController_ = TryGetSharedObject<ShootingCameraController>();
  GetPoints();
  if (points_.size() <= 1) return;
  mobsManager_ = GetSharedObject<MobsManager>();
  AddDisposable(
      context->events.Subscribe<MobWasDamagedEvent>(this, &RunToPointController::HandleMob));
  HandleMob();
}

void RunToPointController::GetPoints() {
  points_.clear();
  for (CoverConfig* point : engine::FindComponents<CoverConfig>(engine::Inactive::Include))
    points_.emplace_back(*point);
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
  std::stable_sort(points_.begin(), points_.end(),
                   [](const auto& a, const auto& b) { return a->order < b->order; });
  ApplyPoint(*points_.front(), false);
  for (const Ref<CoverConfig>& point : points_) {
    for (engine::VirtualCamera* camera :
         point->Object().GetComponentsInChildren<engine::VirtualCamera>()) {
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
  if (const Ref<GameStateManager> states = TryGetSharedObject<GameStateManager>())
    states->SetEnd(EndScreenType::RunToPoint);
}

CoverConfig* RunToPointController::GetNextPoint() {
  if (points_.empty()) return nullptr;
  ++currentPoint_;
  return points_[static_cast<size_t>(currentPoint_) % points_.size()].Get();
}

void RunToPointController::ApplyPoint(CoverConfig& point, bool spawnWave) {
  sceneController_->ViewAnchors = point.anchors;
  sceneController_->ApplyAnchors();
  if (cameraController_) cameraController_->UpdateAnchors();
  if (spawnWave && mobsManager_) mobsManager_->SpawnNextWave();
}

}  // namespace zavudu
