#pragma once

#include <memory>
#include <optional>

#include "content/rows/row_ref.h"
#include "core/context/context_instance.h"
#include "gameplay/shooting/shot_args.h"

namespace engine {
class Rigidbody;
}

namespace zavudu {

class FXManager;
class InteractiveObject;
class MobsManager;
class StatsHolder;
struct ItemEntry;

/// What an exploding prop does to its surroundings.
struct ExplosionData {
  /// An impulse.
  float force = 0;
  float radius = 0;
  float upwardsModifier = 0;
  /// Its stats are the damage; its "collision" effects are played.
  RowRef<ItemEntry> parentItem;
};

/// Turns the player's shot rays into damage requests, pushes and prop reactions. A level service.
class PhysicsController : public SharedObject {
 public:
  /// Fills `raycastHits` with every hit within 100 units, nearest first, leaving out triggers,
  /// which a shot goes through; false when none.
  bool Raycast(ShotArgs& shot) const;
  /// Walks the hits nearest first within the "through_hits" budget; then makes critters panic.
  void HandleHeroShot(ShotArgs& shot);
  void HandleHeroShotMob(ShotArgs& shot, const engine::RaycastHit& hit);
  void PlayHitFX(const engine::RaycastHit& hit, MobController* source);

  void HandleItemCollision(InteractiveObject& prop, bool chained);
  void HandlePhysicsOnObject(InteractiveObject& prop);
  void HandleImpulseObject(InteractiveObject& prop, const ShotArgs& shot,
                           const engine::RaycastHit& hit);
  void HandleExploder(InteractiveObject& prop, bool chained);
  static std::optional<ExplosionData> TryGetExplosionDataFromItem(const RowRef<ItemEntry>& item);
  void Explosion(InteractiveObject& prop, ExplosionData data, bool chained);
  void HandlePanic(const ShotArgs& shot);

  /// Adds `direction` (normalised) times `force` as an impulse; nothing without a body.
  static void PushObject(engine::Rigidbody* body, engine::Vec3 direction, float force);

  /// Developer methods: the enemies find the player, and a huge explosion hits every loaded mob;
  /// `MonsterKill` first brings in every mob that still waits for its spawn moment.
  void WaveKill() { DebugExplosion(false); }
  void MonsterKill() { DebugExplosion(true); }
  void DebugExplosion(bool spawnAll);

 protected:
  void OnInit() override;

 private:
  void HandleHit(ShotArgs& shot, const engine::RaycastHit& hit);
  void HandlePropHit(InteractiveObject& prop, ShotArgs& shot, const engine::RaycastHit& hit);
  void PlayHitSound(bool head);
  /// `stats` are the damage; the item's "collision" effects play when there is an item.
  void ExplodeNow(InteractiveObject& prop, const ExplosionData& data,
                  const std::shared_ptr<StatsHolder>& stats);
  void ReactToExplosion(InteractiveObject& prop);
  void LogHits(const ShotArgs& shot) const;

  Ref<FXManager> fxManager_;
  Ref<MobsManager> mobsManager_;

  Ref<MobController> hittingMob_;
  int throughHitCounter_ = 0;
  int throughHits_ = 0;
  float chickenPanicRadius_ = 10;
  float chainExplosionDelay_ = 0.4f;
};

}  // namespace zavudu
