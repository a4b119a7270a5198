#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/context/context_instance.h"
#include "core/ownership.h"
#include "model/levels/level_args.h"

namespace engine {
class Camera;
class Transform;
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
  /// Loads the scene of `level` unless it is the one held, then runs `done`.
  void LoadScene(const LevelArgs& level, Action done);
  /// Moves the camera rig onto the current `Forward` anchor.
  void ApplyAnchors();
  std::shared_ptr<const WeaponTypesEntry> GetWeapon() const;

  std::shared_ptr<const LevelSceneEntry> SceneEntry() const;
  /// The scene row's tech title of its weapon type; "rifle" without one.
  std::string WeaponTypeName() const;
  /// Pistols hold the camera in the player's head.
  bool FirstPersonView() const;

  LevelArgs levelArgs;
  Ref<engine::VirtualCamera> MainVirtualCamera;
  Ref<engine::Camera> MainCamera;
  Ref<PlayerCameraHierarchy> CameraHierarchy;
  Ref<CameraViewAnchors> ViewAnchors;
  /// Scan order.
  std::vector<Ref<MapPoint>> MapPoints;

 protected:
  void Initialize() override;
};

}  // namespace zavudu
