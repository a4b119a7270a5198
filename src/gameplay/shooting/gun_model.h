#pragma once

#include "gameplay/shooting/timing.h"

namespace zavudu {

class MobController;

/// The timings of one mob's weapon. Owned by its mob, which outlives it. Times are on the scaled
/// game clock.
class GunModel {
 public:
  explicit GunModel(MobController& mob) : mob_(mob) {}

  /// Spends a round (ammo may go below 0) and starts the shot interval.
  void Shoot();
  /// Starts the reload interval and refills the ammo to its initial value at once.
  void StartReloading();

  bool HasAmmo() const;
  float FireRate() const;
  float ReloadDuration() const;
  float AimingDuration() const;
  float FireRateProgress() const;
  float ReloadProgress() const;
  bool IsReloading() const { return ReloadProgress() < 1; }
  /// The mob's stat of that id.
  float GetStat(int statId) const;

  Timing fireRateTimings;
  Timing reloadTimings;

 private:
  MobController& mob_;
};

}  // namespace zavudu
