#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/context/context_instance.h"
#include "core/ownership.h"
#include "core/tasks/task.h"
#include "core/tasks/task_queue.h"
#include "model/levels/level_args.h"

namespace engine {
class Camera;
class SceneObject;
class VirtualCamera;
}  // namespace engine

namespace zavudu {

class CameraViewAnchors;
class MapPoint;
class PlayerCameraHierarchy;
class ScenesManager;
struct LevelSceneEntry;
struct WeaponTypesEntry;

/// The level being played and what the rest of the level reads from its scene. A level service.
class LevelSceneController : public SharedObjectWithDisposeFlagCheck {
 public:
  /// Loads the scene of `level` unless it is the one held, then scans it and creates its mobs;
  /// `done` runs last in every case. The work spreads over the next frames.
  void LoadScene(const LevelArgs& level, Action done);
  /// Reads the markers of the active scene: map points and covers, view anchors, scene scripts, the
  /// main light and gravity; then announces the scene's root objects.
  void HandleNewScene();
  /// Moves the camera rig onto the current `Forward` anchor.
  void ApplyAnchors();
  RowRef<WeaponTypesEntry> GetWeapon() const;

  RowRef<LevelSceneEntry> SceneEntry() const { return levelArgs.sceneEntry; }
  /// The scene row's tech title of its weapon type; "rifle" without one.
  std::string WeaponTypeName() const;
  /// Pistols hold the camera in the player's head.
  bool FirstPersonView() const;

  // Developer methods. The first two switch every particle system's object, or every collider, of
  // all scenes (hidden ones included) to one state, and the next call to the other; the first
  // call switches them off.
  static void ToggleParticles();
  static void ToggleColliders();
  /// Turns the active scene's fog off or on.
  static void ToggleFog();

  LevelArgs levelArgs;
  Ref<engine::VirtualCamera> MainVirtualCamera;
  Ref<engine::Camera> MainCamera;
  Ref<PlayerCameraHierarchy> CameraHierarchy;
  Ref<CameraViewAnchors> ViewAnchors;
  /// Scan order.
  std::vector<Ref<MapPoint>> MapPoints;
  /// The level's weapon type, resolved when its scene is loaded; see `GetWeapon`.
  RowRef<WeaponTypesEntry> WeaponTypeEntry;

 protected:
  void Initialize() override;
  void OnDispose() override;

 private:
  void ScanRoot(engine::SceneObject& root);
  void FindCameraRig();

  Ref<ScenesManager> scenesManager_;
  std::unique_ptr<TaskQueue> queue_;
  /// The state that the next toggle sets.
  static inline bool emit_ = false;
};

/// The scan of a newly loaded level scene, as a step of the scene queue; see
/// `LevelSceneController::HandleNewScene`.
class HandleNewSceneTask final : public SyncTask {
 protected:
  void Body() override;
};

}  // namespace zavudu
