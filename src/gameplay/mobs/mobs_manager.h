#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "core/context/context_instance.h"
#include "core/context/disposable_owner.h"
#include "gameplay/mobs/mob_controller.h"

namespace zavudu {

class PlayerMobController;
class PlayerMobHolder;

/// Owns the enemies of a level and releases them in waves: wave 0's immediate mobs come with the
/// scene, the rest by a spawn clock that starts when the player is detected, never more counted
/// enemies at once than the scene's limit. A service of the level context.
class MobsManager final : public SharedObjectWithDisposeFlagCheck {
 public:
  /// The player's mob, from the holder; null before it exists.
  PlayerMobController* Player() const;
  /// Every enemy in creation order.
  const std::vector<std::unique_ptr<MobController>>& EnemyMobs() const { return enemyMobs_; }

  /// Takes the created mobs over; heroes among them are dropped.
  void MobsLoadedHandler(std::vector<std::unique_ptr<MobController>> mobs);
  /// Whether the mob may load now; counts it when it counts.
  bool AllowAddOneMob(const MobController& mob);
  /// Schedules the mobs of a wave on the spawn clock.
  void TrySpawnMobs(int32_t wave, bool force);
  void SpawnNextWave() { TrySpawnMobs(currentWave_ + 1, false); }
  /// Re-arms every mob of that wave and later ones.
  void ResetQueue(int32_t firstWave);
  /// A later wave still holds required mobs while the current one is over.
  bool HasMoreWaves() const;
  void StartMobs();
  void StopMobs();
  /// Null when no enemy has that instance.
  MobController* TryGetMobByInstance(const engine::SceneObject* instance) const;
  /// The enemy made from that very record; null when none.
  MobController* TryGetMobByConfig(const MobSpawnData* config) const;
  /// Publishes the player to the mobs' trees.
  void DetectPlayer();
  /// An at-start mob that the limit refused: it waits in the queue like a delayed mob of wave 0.
  void DeferRefused(MobController& mob);
  /// A death of a counted enemy frees a place under the limit.
  void MobKilled(const MobController& mob);

  /// Developer methods.
  void ReportMobStats() const;
  void AddDamageToAll(float value, float random);

  /// Counted enemies loaded at once; 0 or less is no limit.
  int32_t maxEnemyPerScene = 0;

  int32_t CurrentWave() const { return currentWave_; }
  int32_t MaxWaves() const { return maxWaves_; }
  int32_t LoadedMobs() const { return loadedMobs_; }
  float SpawnTime() const { return spawnTime_; }

 private:
  void Initialize() override;
  void OnDispose() override;
  void HandlePlayerDetected();
  /// The player detected in the level before is detected again as this one's play starts, once
  /// no window holds the player's hands.
  void HandleLevelStarted();
  /// The trees' globals as before any detection.
  static void ForgetPlayer();
  void SubscribeSpawnUpdate();
  void SpawnUpdate();
  /// False when the frame's spawning ends here.
  bool TrySpawnHead();
  static bool Counted(const MobController& mob);
  bool Refused(const MobController& mob) const;

  std::deque<Ref<MobController>> spawnMobs_;
  std::vector<std::unique_ptr<MobController>> enemyMobs_;
  Ref<PlayerMobHolder> playerMobHolder_;
  int32_t loadedMobs_ = 0;
  float spawnTime_ = 0;
  int32_t currentWave_ = 0;
  std::vector<Ref<MobController>> sortedMobs_;
  int32_t maxWaves_ = 0;
  /// At-start mobs refused by the limit and not yet spawned.
  std::vector<Ref<MobController>> refusedAtStart_;
  Subscription spawnUpdate_;
  Subscription detection_;
  Subscription levelStarted_;
  /// The level before ended with the player detected.
  bool carriedDetection_ = false;
};

}  // namespace zavudu
