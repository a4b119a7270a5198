#include "gameplay/shooting/gun_model.h"

#include "core/time/engine_events.h"
#include "tables/ids/stat_ids.h"

namespace zavudu {

namespace {
float Now() { return EngineEventInfo::time; }
}  // namespace

void GunModel::Shoot() {
  mob_.SetStat(GameStats::Ammo, mob_.GetStat(GameStats::Ammo) - 1);
  fireRateTimings = {Now(), Now() + FireRate()};
}

void GunModel::StartReloading() {
  reloadTimings = {Now(), Now() + ReloadDuration()};
  mob_.SetStat(GameStats::Ammo, mob_.GetInitialStat(GameStats::Ammo));
}

bool GunModel::HasAmmo() const { return mob_.GetStat(GameStats::Ammo) > 0; }
float GunModel::FireRate() const { return mob_.GetStat(GameStats::FireRate); }
float GunModel::ReloadDuration() const { return mob_.GetStat(GameStats::ReloadDuration); }
float GunModel::AimingDuration() const { return mob_.GetStat(GameStats::AimingDuration); }
float GunModel::FireRateProgress() const { return fireRateTimings.Progress(Now()); }
float GunModel::ReloadProgress() const { return reloadTimings.Progress(Now()); }

}  // namespace zavudu
