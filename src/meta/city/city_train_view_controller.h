#pragma once

#include <memory>

#include "core/context/context_instance.h"
#include "gameplay/aiming/look_at_camera_utils.h"
#include "meta/city/lock_objective.h"
#include "tables/row_types.h"

namespace engine {
class BehaviourTree;
class SceneObject;
}  // namespace engine

namespace zavudu {

class CityBuilderModel;
class CityTargetViewController;
class FileHolder;
class MobController;

/// The train: parked until the city is complete, then it comes in, its target attracts, and a shot
/// at it leaves for the next city. A level-context service made by the city controller.
class CityTrainViewController final : public SharedObjectWithDisposeFlagCheck {
 public:
  CityTrainViewController();
  ~CityTrainViewController() override;

  /// Hands the city state to the train's tree; Leaving also moves the player on.
  void UpdateState();

  /// The train's target; none without one in the scene.
  CityTargetViewController* TargetView() const { return targetView_.get(); }
  /// The train target's mob; none without one.
  MobController* Target() const { return mob_.Get(); }

 protected:
  void Initialize() override;
  void OnDispose() override;

 private:
  void OnTrainLoaded(const std::shared_ptr<FileHolder>& file);
  void HandleTrainArrived();
  void HandleHit();

  RowRef<ZavuduBuildingSettingsEntry> settings_;
  std::unique_ptr<CityTargetViewController> targetView_;
  Ref<engine::SceneObject> anchor_;
  Ref<CityBuilderModel> model_;
  Ref<engine::SceneObject> train_;
  Ref<engine::BehaviourTree> tree_;
  Ref<MobController> mob_;
  LockObjective lock_;
  std::unique_ptr<LookAtCameraUtils::LookAtCameraHandle> camera_;
};

}  // namespace zavudu
