#pragma once

#include "gameplay/states/game_state_base.h"

namespace zavudu {

class PlayerMobController;

/// Creates the player's mob in the level, from the scene's Player point, as the selected hero or
/// the hero on trial, and starts loading its view; `PlayerLoadedEvent` follows once the view is
/// in. It succeeds at once. With the weapon types "pistols" and "pistols_selective" the mob is
/// always 9, seen in the first person.
class PlayerLoadingGameState final : public GameStateBase {
 private:
  void Start() override;
  void HandleViewLoaded();
  /// Offers the level's weapon trial once per level index; a trial taken before is equipped again.
  void TryShowWeapon();

  Ref<PlayerMobController> mob_;
};

}  // namespace zavudu
