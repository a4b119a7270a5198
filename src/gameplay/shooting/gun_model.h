#pragma once

#include "gameplay/shooting/timing.h"

namespace zavudu {

/// The stats of a mob as its gun reads them, by stat id. The mob controller implements it.
class IGunStats {
 public:
  virtual ~IGunStats() = default;
  /// The current value; 0 for a stat the mob lacks.
  virtual float GetStat(int statId) const = 0;
  /// The value the mob started with.
  virtual float GetInitialStat(int statId) const = 0;
  virtual void SetStat(int statId, float value) = 0;
};

/// The timings of one mob's weapon. Owned by its mob, which outlives it. Times are on the scaled
/// game clock.
class GunModel {
 public:
  explicit GunModel(IGunStats& mob) : mob_(mob) {}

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
  float GetStat(int statId) const { return mob_.GetStat(statId); }

  Timing fireRateTimings;
  Timing reloadTimings;

 private:
  IGunStats& mob_;
};

}  // namespace zavudu
