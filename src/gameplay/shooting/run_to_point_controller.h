#pragma once

#include <vector>

#include "core/context/context_instance.h"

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

  const std::vector<Ref<CoverConfig>>& Points() const { return points_; }
  int CurrentPoint() const { return currentPoint_; }

 protected:
  void Initialize() override;

 private:
  int currentPoint_ = 0;
  std::vector<Ref<CoverConfig>> points_;
  Ref<LevelSceneController> sceneController_;
  Ref<MobsManager> mobsManager_;
  Ref<ShootingCameraController> cameraController_;
};

}  // namespace zavudu
