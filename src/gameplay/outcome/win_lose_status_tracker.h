#pragma once

#include <optional>
#include <vector>

#include "core/context/context_instance.h"
#include "core/events/event.h"
#include "gameplay/mobs/level_objective.h"

namespace zavudu {

class GameStateManager;
class ISharedModelManager;
class LevelSceneController;
struct LevelArgs;
class MobController;
class MobsDamageManager;
class MobsManager;
class PlayerAimingController;

/// Decides how a level ends: all targets killed, the player dead, or a boss at the exit. It then
/// stops aiming and damage and writes `progress` and `endType`. A service of the level context.
class WinLoseStatusTracker final : public SharedObjectWithDisposeFlagCheck {
 public:
  /// Appends an objective and follows its done state.
  void AddObjective(ILevelObjective& objective);
  /// Resumes after a defeat: full health, no exit, back to play. With `resetPlayer` the player's
  /// view is rebuilt and put back on its spawn point.
  void Continue(bool resetPlayer);
  /// Forgets that a boss of the hero line got away, as giving up its stage does. Until then a
  /// restart reopens that wave on its defeat.
  static void ForgetEscapedBoss();
  /// Whether `level` opens on the defeat that the game was closed on: a wave of the hero line whose
  /// hero had fallen, or whose boss had got away, and that was neither played on nor given up
  /// since. Read from the player's state, before the hero's mob is made.
  static bool OpensOnItsDefeat(const LevelArgs& level, const ISharedModelManager& models);
  /// The level opened on the defeat that the game was closed on and has not been played on since:
  /// its wave was loaded afresh, so playing on starts it again.
  bool Reopened() const;
  /// A living boss of the level has been told to get away (its tree's "leaving"), so that the
  /// screens can warn of it.
  bool BossGettingAway() const { return BossSetsOffIn().has_value(); }
  /// The seconds until the first boss that is getting away sets off (its tree's "setsOffIn"), 0
  /// once he has; none while no living boss is getting away.
  std::optional<float> BossSetsOffIn() const;
  /// The seconds until `boss` sets off, alive and getting away (its tree's "leaving"), 0 once he
  /// has; none otherwise.
  static std::optional<float> SetsOffIn(const MobController& boss);

  /// The level's objectives in the order added; the screens read them.
  std::vector<Ref<ILevelObjective>> objectives;
  /// Raised whenever an objective's done state changes.
  Event<> ObjectivesUpdated;
  /// The level was lost because a boss reached the exit.
  bool BossExit = false;

 private:
  using Self = WinLoseStatusTracker;

  void Initialize() override;
  void OnDispose() override;
  void CollectObjectives();
  void HandleObjectiveDone();
  void CheckBossExit();
  void CheckDeath();
  void Decide(bool win, bool boss);
  /// Shows the defeat that the game was closed on again: at once, and not reported a second time.
  void Reopen(bool boss);
  void SubscribeDeathCheck();
  /// The chapter level's id in a wave of the hero line, else 0.
  int32_t HeroLineLevelId() const;

  Ref<MobsManager> mobsManager_;
  Ref<MobsDamageManager> mobsDamageManager_;
  Ref<GameStateManager> gameStates_;
  Ref<LevelSceneController> levelSceneController_;
  Ref<engine::SceneObject> exitPoint;
  std::vector<Ref<MobController>> bosses;
  Ref<PlayerAimingController> aimingController_;
  Ref<IDisposable> lastCamera_;
  Subscription bossWatch_;
  Subscription deathCheck_;
};

}  // namespace zavudu
