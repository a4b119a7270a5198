/*
 * Picks the class that serves as the level's `ShootingController`. The mob's own sight comes
 * first, then the weapon's; either one gives the dynamic controller, and without a sight the
 * weapon kind decides between bow and rifle. A weapon change repeats the choice only when the
 * current controller no longer fits.
 */
#include "gameplay/shooting/shooting_controllers_agregator.h"

#include "core/context/context.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/mobs/player_mob_holder.h"
#include "gameplay/scene/level_scene_controller.h"
#include "gameplay/shooting/dynamic_shooting_controller.h"
#include "gameplay/shooting/rifle_shooting_controller.h"
#include "tables/battle/aim_sight_tables.h"
#include "tables/battle/weapon_tables.h"

namespace zavudu {
namespace {

constexpr int kRifle = 1;
constexpr int kBows = 6;

}  // namespace

void ShootingControllersAgregator::Initialize() {
  playerMobHolder_ = GetSharedObject<PlayerMobHolder>();
  AddDisposable(context->events.Subscribe<WeaponChangedEvent>(
      this, &ShootingControllersAgregator::HandleWeaponChanged));
}

Ref<ShootingController> ShootingControllersAgregator::InitShootingController() {
  // The old service is taken out before another is registered under the same type.
  context->shared.Remove<ShootingController>();
  const PlayerMobController* mob = playerMobHolder_->Mob.Get();
  // Without a mob the rifle kind is assumed, which also makes the value non-zero from here on.
  lastWeaponItemType_ = mob ? mob->WeaponItemType : kRifle;
  RowRef<AimSightEntry> sight = mob ? mob->AimSights : nullptr;
  if (!sight) {
    const RowRef<WeaponTypesEntry> weapon = GetSharedObject<LevelSceneController>()->GetWeapon();
    if (weapon) sight = weapon->AimSights.Entry();
  }
  if (sight) {
    const Ref<DynamicShootingController> dynamic =
        context->shared.AddAlias<DynamicShootingController, ShootingController>();
    dynamic->SetEntry(sight);
    return Ref<ShootingController>(dynamic.Get());
  }
  if (lastWeaponItemType_ == kBows)
    return Ref<ShootingController>(
        context->shared.AddAlias<BowShootingController, ShootingController>().Get());
  return Ref<ShootingController>(
      context->shared.AddAlias<RifleShootingController, ShootingController>().Get());
}

void ShootingControllersAgregator::HandleWeaponChanged() {
  const PlayerMobController* mob = playerMobHolder_->Mob.Get();
  // The same kind keeps its controller, which picks up the new gun's stats by itself through
  // `StatsCollected`. No controller yet, no mob or another kind builds a new one.
  if (lastWeaponItemType_ == 0 || !mob || mob->WeaponItemType != lastWeaponItemType_)
    InitShootingController();
}

}  // namespace zavudu
