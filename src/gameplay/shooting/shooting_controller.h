#pragma once

#include <memory>
#include <optional>

#include "animation/requests/animation_args.h"
#include "content/rows/row_ref.h"
#include "core/context/context_instance.h"
#include "gameplay/shooting/recoil_model.h"
#include "gameplay/shooting/shot_args.h"

namespace engine {
class SceneObject;
}

namespace zavudu {

class GameStateManager;
class GunModel;
class MobController;
class MobsManager;
class PlayerMobHolder;
class PhysicsController;
class PlayerAimingController;
class ShootingCameraController;
struct AimSightEntry;

/// The player's weapon in a level: when a shot may leave, what triggers it, what it costs. The
/// level context's `ShootingController` service; the player is the player mob holder's mob.
class ShootingController : public SharedObjectWithDisposeFlagCheck {
 public:
  /// Aiming at full progress, ammo, and neither a shot interval nor a reload running.
  bool IsReadyToShoot() const;
  /// Fires one trigger (a ray, or a burst) when ready.
  void TryShoot();
  /// The ray through the screen centre plus the scope's auto-aim point, from the player mob; none
  /// while the level has no main camera.
  std::optional<ShotArgs> GetRay() const;
  /// Casts, resolves, then `StartShoot`, whether or not anything was hit; nothing without a ray.
  void ShootOneRay();
  /// The bookkeeping after every shot.
  void Shoot();
  void PlayDeath() { OnPlayDeath(); }
  /// The "reload" state over the reload's duration, then the "reload" effects.
  virtual void PlayReload();
  /// Plays the request on the player mob's view, with the callback added to it; false when the
  /// view did not start it (then the callback never runs).
  bool PlayAnimation(const AnimationRequest& args, Action callback = nullptr);

  static engine::Vec2 ScreenCenter();
  /// The player mob's gun; throws, as a reported error, when the player has no mob or no gun.
  GunModel& Gun() const;
  Ref<MobController> PlayerMob() const;

  /// Hands the sight to the scope (announced by `AimSightSetEvent`) and to the controller;
  /// nothing for an empty link.
  void SetEntry(const RowRef<AimSightEntry>& sight);
  /// The sight applied last; none before the first.
  const RowRef<AimSightEntry>& Sight() const { return sight_; }

  /// The sight row this controller starts with; 0 for none.
  virtual int AimEntryId() const = 0;
  /// The current sight's "auto_shoot".
  bool AutoShoot = false;
  /// Where the "contact" effects of the next shot are played; none plays them at their own anchors.
  Ref<engine::SceneObject> fxAnchor;

 protected:
  void Initialize() override;
  virtual void OnStart() {}
  virtual void StartShoot(ShotArgs& shot) = 0;
  virtual void OnSetEntry(const RowRef<AimSightEntry>&) {}
  virtual void OnPlayDeath() {}

  /// Seconds that the aim stays up after a shot ("aimDelayAfterShoot" of the main settings).
  float AimDelayAfterShoot() const;

  Ref<PlayerMobHolder> playerMobHolder_;
  Ref<GameStateManager> gameStateManager_;
  Ref<MobsManager> mobsManager_;
  Ref<PlayerAimingController> aimingController_;
  Ref<PhysicsController> physicsController_;
  Ref<ShootingCameraController> cameraController_;
  std::unique_ptr<RecoilModel> recoilModel_;
  RowRef<AimSightEntry> sight_;
  bool burstMode_ = false;
  bool firstShot_ = true;

 private:
  /// The gun's aiming time, burst mode and recoil, from the player's current stats.
  void ReadGunStats();
  void StartBurst();
  void RestartRecoil();
  void PlayZoomFx();
};

}  // namespace zavudu
