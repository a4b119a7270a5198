#pragma once

#include <memory>
#include <vector>

#include "core/tasks/fork_helper.h"
#include "core/tasks/task.h"
#include "gameplay/mobs/mob_controller.h"

namespace zavudu {

class LevelSceneController;
class MapPoint;
class MobsManager;

/// Creates a level's mobs from the scene's map points, loads those that appear at once, and hands
/// them all to the mobs manager. A task of the level's scene queue.
class LoadMobsTask final : public AsynchronousTask {
 public:
  void Start() override;
  void Dispose() override;

  /// The controllers made, until the mobs manager takes them.
  std::vector<std::unique_ptr<MobController>> mobs;

 private:
  void CreateMob(MapPoint& point, LevelSceneController& scene, ForkHelper& fork);
  void HandleLoaded();

  Ref<MobsManager> mobsManager_;
  std::unique_ptr<ForkHelper> fork_;
};

}  // namespace zavudu
