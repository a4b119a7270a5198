#pragma once

#include "content/rows/row_ref.h"
#include "gameplay/shooting/shooting_controller.h"

namespace zavudu {

class AlternateHandsController;
class MachineGunDrumController;
class ReleaseInputObserver;
struct AimSightEntry;

/// Pistols, machine guns and other sights from data: fires on release, or every physics step for
/// a continuous sight, or only when the auto raycaster asks. A sight may fire from alternate hands
/// or turn a gatling's drum.
class DynamicShootingController : public ShootingController {
 public:
  DynamicShootingController();
  ~DynamicShootingController() override;

  int AimEntryId() const override { return aimEntryId_; }
  void SetAimEntryId(int id) { aimEntryId_ = id; }
  float LockAimDuration() const { return lockAimDuration_; }
  void PlayReload() override;

  /// Present while the sight has "alternate_hands".
  const Ref<AlternateHandsController>& AlternateHands() const { return alternateHandsController_; }
  /// Present while the sight has "drum_rotate".
  const Ref<MachineGunDrumController>& Drum() const { return drumController_; }

 protected:
  void StartShoot(ShotArgs& shot) override;
  void OnSetEntry(const RowRef<AimSightEntry>& sight) override;

 private:
  void FixedUpdate();
  void Zoom();
  void HandleAimChanged();
  void PlayAttack();
  /// Made in the level context, owned by this controller.
  template <class T>
  Ref<T> StartHelper();

  Ref<ReleaseInputObserver> releaseInputObserver_;
  RowRef<AimSightEntry> aimEntryEntry_;
  float fovWeapon_ = 0;
  float lockAimDuration_ = 0.45f;
  bool pendingChargeFX_ = false;
  Ref<AlternateHandsController> alternateHandsController_;
  Ref<MachineGunDrumController> drumController_;
  int aimEntryId_ = 0;
};

}  // namespace zavudu
