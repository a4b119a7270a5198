#pragma once

#include <memory>

#include "core/context/context_instance.h"
#include "core/tasks/task.h"
#include "engine/math/vector.h"
#include "gameplay/aiming/look_at_camera_utils.h"

namespace engine {
class CameraBrain;
}

namespace zavudu {

class BuildingController;
class CityBuilderController;

/// Puts a temporary look-at camera in front of a point, and later lets the view blend back.
class CameraFlightTask final : public AsynchronousTask {
 public:
  /// `distance`: how far the camera stands from the point, on the main camera's side.
  CameraFlightTask(engine::Vec3 lookAtPosition, float distance)
      : lookAtPosition_(lookAtPosition), duration_(distance) {}

  void Start() override;
  /// Blends back in 0.5 s and completes.
  void Stop();
  /// Restores the brain's 2-second blend and destroys the camera.
  void Dispose() override;

 private:
  std::unique_ptr<LookAtCameraUtils::LookAtCameraHandle> lastCamera_;
  Ref<engine::CameraBrain> brain_;
  engine::Vec3 lookAtPosition_;
  float duration_;
};

/// The four phases of a building's level-up: fly to it, show the new level, fly back, return the
/// targets to normal. A level-context service made by the city controller.
class CityCameraController final : public SharedObjectWithDisposeFlagCheck {
 public:
  void SetController(CityBuilderController& controller);

  /// Phase 1: flies to the point of `TryGetPosition`, brought in so that the flight's camera
  /// stands no farther back than the main camera.
  void StartFx();
  /// The point from which a view of the main camera's field just takes in the building's width;
  /// none without a level-up building or its bounds. Plays the building's build effect. `centre`,
  /// when given, gets the centre of the bounds that the point was found from.
  std::optional<engine::Vec3> TryGetPosition(engine::Vec3* centre = nullptr);
  /// Phase 2.
  void ApplyLevel();
  /// Phase 3.
  void EndFx();
  /// Phase 4.
  void ClearFx();

  /// Set by the city controller when a hit has paid a level.
  Ref<BuildingController> BuildingToLeveUp;

 private:
  void OnDispose() override;
  void DisposeTask();

  Ref<CityBuilderController> controller_;
  std::unique_ptr<CameraFlightTask> task_;
};

}  // namespace zavudu
