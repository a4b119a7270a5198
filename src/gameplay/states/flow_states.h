#pragma once

#include "core/ownership.h"
#include "gameplay/states/game_state_base.h"
#include "gameplay/states/game_state_variables.h"
#include "tables/row_types.h"

// The states that run while a level is played. Each works in the level context.

namespace zavudu {

class EngineTimer;
class UIManager;

/// Waits while the player aims, with the weapon type's aim HUD state on the player-state layer.
/// When aiming ends, or the tree ends the task first, it sets "hasAmmo" and goes back to the
/// shooting HUD state.
class ShootingAimGameState final : public GameStateBase {
 private:
  void Start() override;
  void OnEnd() override;
  void Finish();

  Ref<UIManager> uiManager_;
  bool active_ = false;
  Subscription aimChanged_;
};

/// Reloads the gun and waits until the reload has finished.
class WeaponReloadingGameState final : public GameStateBase {
 private:
  void Start() override;
  engine::TaskStatus OnUpdate() override;
  void OnEnd() override;
};

/// Waits "duration" seconds of unscaled time; it does not change the time scale.
class SlowMotionGameState final : public GameStateBase {
 public:
  void Fields(engine::FieldList& fields) override { fields.Add("duration", duration_); }

 private:
  void Start() override;
  void OnEnd() override;

  engine::SharedFloat duration_{2.5f};
  Ref<EngineTimer> timer_;
};

/// Waits for "targetKills" deaths of required enemies, heroes and optional mob types aside. Its
/// count is never reset, also when it starts again.
class KillCounterGameState final : public GameStateBase {
 public:
  void Fields(engine::FieldList& fields) override { fields.Require("targetKills", targetKills_); }

 private:
  void Start() override;
  void OnEnd() override;
  void HandleMobDamaged();

  engine::SharedInt targetKills_;
  int32_t counter_ = 0;
  Subscription damaged_;
};

class SpawnNextWaveGameState final : public GameStateBase {
 private:
  void Start() override;
};

class StopMobs final : public GameStateBase {
 private:
  void Start() override;
};

/// Sets the HUD state "hudState" on the behaviour-state layer; 0 clears the layer.
class SetHudState final : public GameStateBase {
 public:
  void Fields(engine::FieldList& fields) override { fields.Require("hudState", hudState_); }

 private:
  void Start() override;

  SharedHudStateVariable hudState_;
};

/// Allows or forbids aiming.
class SetAllowAimTask final : public GameStateBase {
 public:
  void Fields(engine::FieldList& fields) override { fields.Require("allow", allow_); }

 private:
  void Start() override;

  engine::SharedBool allow_;
};

/// Raises `ContractsSelectedGlobalEvent` on the context and its parents, then fades the main menu
/// music in over a second.
class ContractsSelectionGameState final : public GameStateBase {
 private:
  void Start() override;
};

/// The HUD state of the level's kind while it is played (moment 3); none without a row.
ContentLink<HudStateEntry> ShootingHudState(const Context& context);

}  // namespace zavudu
