#pragma once

#include "content/rows/row_ref.h"
#include "gameplay/shooting/shooting_controller.h"

namespace zavudu {

class ReleaseInputObserver;
struct AimSightEntry;

/// Pistols, machine guns and other sights from data: fires on release, or every physics step for
/// a continuous sight, or only when the auto raycaster asks.
class DynamicShootingController : public ShootingController {
 public:
  int AimEntryId() const override { return aimEntryId_; }
  void SetAimEntryId(int id) { aimEntryId_ = id; }
  float LockAimDuration() const { return lockAimDuration_; }

 protected:
  void StartShoot(ShotArgs& shot) override;
  void OnSetEntry(const RowRef<AimSightEntry>& sight) override;

 private:
  void FixedUpdate();
  void Zoom();

  Ref<ReleaseInputObserver> releaseInputObserver_;
  RowRef<AimSightEntry> aimEntryEntry_;
  float fovWeapon_ = 0;
  float lockAimDuration_ = 0.45f;
  bool pendingChargeFX_ = false;
  int aimEntryId_ = 0;
};

}  // namespace zavudu
