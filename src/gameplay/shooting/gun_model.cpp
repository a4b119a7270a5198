/*
 * Turns a mob's stats into shot and reload intervals on the game clock. Stats are read from the
 * mob at each call, so a changed stat counts at once for new intervals, while one already started
 * keeps its end.
 */
#include "gameplay/shooting/gun_model.h"

#include "core/time/engine_events.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/stats/stat_model.h"
#include "tables/ids/stat_ids.h"

namespace zavudu {

namespace {
float Now() { return EngineEventInfo::time; }
}  // namespace

float GunModel::GetStat(int statId) const { return mob_.GetStat(statId)->Value(); }

void GunModel::Shoot() {
  StatModel& ammo = *mob_.GetStat(GameStats::Ammo);
  ammo.SetValue(ammo.Value() - 1);
  // At time 10 with a `FireRate` of 0.25 the interval runs from 10 to 10.25.
  fireRateTimings = {Now(), Now() + FireRate()};
}

void GunModel::StartReloading() {
  reloadTimings = {Now(), Now() + ReloadDuration()};
  StatModel& ammo = *mob_.GetStat(GameStats::Ammo);
  // Ammo is full from the reload's first moment, so HasAmmo cannot tell that a reload is running;
  // IsReloading can.
  ammo.SetValue(ammo.InitialValue());
}

bool GunModel::HasAmmo() const { return GetStat(GameStats::Ammo) > 0; }
float GunModel::FireRate() const { return GetStat(GameStats::FireRate); }
float GunModel::ReloadDuration() const { return GetStat(GameStats::ReloadDuration); }
float GunModel::AimingDuration() const { return GetStat(GameStats::AimingDuration); }
float GunModel::FireRateProgress() const { return fireRateTimings.Progress(Now()); }
float GunModel::ReloadProgress() const { return reloadTimings.Progress(Now()); }

}  // namespace zavudu
