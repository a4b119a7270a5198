#pragma once

#include "core/events/subscription.h"
#include "gameplay/mobs/mob_controller.h"

namespace engine {
class Tween;
}  // namespace engine

namespace zavudu {

/// The player's own mob. Its stats are not scaled by chapter; it counts as a boss and as a target
/// of the Player side. With the shared settings it may show a first-person weapon while aiming.
class PlayerMobController : public MobController {
 public:
  PlayerMobController(Ref<Context> context, MobSpawnData spawnData);
  ~PlayerMobController() override;

  void Dispose() override;
  /// Runs the view-loaded set-up again (anchors, first-person view) after a weapon change.
  void RerunViewLoaded() { OnMobViewLoaded(); }
  void PutOnSpawnPoint() { AssignSpawnPoint(); }

  RowRef<ZavuduSharedSettingsEntry> settings;
  /// A second view of the weapon and hands; none unless "show_weapon_while_aim".
  std::unique_ptr<MobViewController> firstPersonView;

 protected:
  bool ScaleStats() const override { return false; }
  void OnMobViewLoaded() override;
  void OnDamage(const DamageArgs& args) override;

 private:
  void CreateFirstPersonView();
  void HandleAiming();

  Subscription aimHandler_;
  /// The camera's shake for the last hit, while it runs.
  Ref<engine::Tween> hitShake_;
};

}  // namespace zavudu
