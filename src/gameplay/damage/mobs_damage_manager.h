#pragma once

#include <string>

#include "core/context/context_instance.h"
#include "gameplay/damage/damage_args.h"

namespace zavudu {

/// Judges every hit on a mob, in one fixed order: level decided, dead target, miss, friendly fire,
/// shields, damage. Announces the result with `MobWasDamagedEvent` and, for the player,
/// `PlayerHealthEvent`. A service of the level context.
class MobsDamageManager final : public SharedObjectWithDisposeFlagCheck {
 public:
  /// Set while the level is decided: nothing is damaged.
  bool levelFinished = false;

 private:
  void Initialize() override;
  void HandleRequest();
  /// False when the request ends before any damage.
  bool PassesRules(DamageArgs& args);
  void ApplyDamage(DamageArgs& args);
  void PlayHitEffects(const DamageArgs& args, const std::string& moment);
};

}  // namespace zavudu
