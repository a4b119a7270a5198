#pragma once

#include "gameplay/states/game_state_base.h"

namespace zavudu {

class InventoryItemModel;
class PlayerMobController;

/// Creates the player's mob in the level, from the scene's Player point, as the selected hero or
/// the hero on trial, and starts loading its view; `PlayerLoadedEvent` follows once the view is
/// in. It succeeds at once. With the weapon types "pistols" and "pistols_selective" the mob is
/// always 9, seen in the first person.
class PlayerLoadingGameState final : public GameStateBase {
 public:
  /// The weapon that the actual level offers for a trial, or null: none when its chapter level
  /// offers none, an A/B test turns the offer off, the weapon is owned, its hero has fallen, or the
  /// level opens on the defeat that the game was closed on.
  static InventoryItemModel* OfferedTrialItem(Context& level);

 private:
  void Start() override;
  void HandleViewLoaded();
  /// Offers the level's weapon trial once per level index; a trial taken before is equipped again.
  void TryShowWeapon();

  Ref<PlayerMobController> mob_;
};

}  // namespace zavudu
