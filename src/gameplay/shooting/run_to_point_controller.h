#pragma once

#include <memory>
#include <vector>

#include "core/context/context_instance.h"
#include "engine/math/vector.h"
#include "gameplay/aiming/look_at_camera_utils.h"

namespace zavudu {

class CameraViewAnchors;
class CoverConfig;
class LevelSceneController;
class MobsManager;
class ShootingCameraController;

/// Moves the player on to the next cover point whenever a wave is cleared and another waits. Idle
/// in levels with a single point. A level service.
class RunToPointController : public SharedObjectWithDisposeFlagCheck {
 public:
  /// The scene's cover points by `order`; else the Player map point alone.
  void GetPoints();
  /// Asks the game-state tree for a run once the wave is cleared and another waits.
  void HandleMob();
  void RunToNextPoint();
  /// Advances the current point, wrapping after the last.
  CoverConfig* GetNextPoint();
  /// Puts the camera on the point's view; with `spawnWave` the next wave comes.
  void ApplyPoint(CoverConfig& point, bool spawnWave);
  /// The follow camera of the run: the current point's own virtual camera, else a new
  /// "RunToPointVirtualCamera", following and looking at the player.
  void EnableCamera();
  /// The controller owns the handle until it is disposed.
  void AddCamera(std::unique_ptr<LookAtCameraUtils::LookAtCameraHandle> handle);
  /// The camera of the current run; empty before the first.
  LookAtCameraUtils::LookAtCameraHandle* Camera() const { return camera.Get(); }

  /// Developer methods: put the player at a point at once, with that point's wave.
  void GoToPoint(int32_t index);
  void GoToNextPoint() { GoToPoint(currentPoint_ + 1); }
  void GoToPreviousPoint() { GoToPoint(currentPoint_ - 1); }
  /// Runs on, adding a point 5 m aside first when there is no second one.
  void RunToDebugPoint();
  /// A point at the last one's position plus `offset` on the mesh, with a copy of its view.
  void AddDebugPoint(float x, float y, float z);

  const std::vector<Ref<CoverConfig>>& Points() const { return points_; }
  int CurrentPoint() const { return currentPoint_; }

 protected:
  void Initialize() override;

 private:
  void ListenToDamage();

  Ref<LookAtCameraUtils::LookAtCameraHandle> camera;
  int currentPoint_ = 0;
  std::vector<Ref<CoverConfig>> points_;
  Ref<LevelSceneController> sceneController_;
  Ref<MobsManager> mobsManager_;
  Ref<ShootingCameraController> cameraController_;
  Subscription damage_;
};

}  // namespace zavudu
