#pragma once

#include "core/context/context_instance.h"

namespace zavudu {

class PlayerMobHolder;
class ShootingController;

/// Makes the level's `ShootingController` for the player's weapon, again when its kind changes.
class ShootingControllersAgregator : public SharedObjectWithDisposeFlagCheck {
 public:
  /// Replaces the registered controller.
  Ref<ShootingController> InitShootingController();

 protected:
  void Initialize() override;

 private:
  void HandleWeaponChanged();

  Ref<PlayerMobHolder> playerMobHolder_;
  /// 1 rifle, 2 pistols, 3 machine gun, 6 bow; 0 before the first controller.
  int lastWeaponItemType_ = 0;
};

}  // namespace zavudu
