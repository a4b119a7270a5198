#pragma once

#include <memory>

#include "core/events/global_events_controller.h"
#include "gameplay/damage/damage_args.h"

namespace zavudu {

class StatModel;

/// Asks the damage manager to judge a hit. Raised on the level context's bus.
struct RequestMobDamageEvent : GlobalEvent {
  static inline DamageArgs args;
};

/// A judged hit that changed a mob's health. Raised in the level context and its parents.
struct MobWasDamagedEvent : GlobalEvent {
  static inline DamageArgs args;
};

/// The player's health changed: by a hit, or back to full by continuing.
struct PlayerHealthEvent : GlobalEvent {
  /// Minus the damage; 0 when continuing.
  static inline float change = 0;
  /// The player's Hp stat.
  static inline std::shared_ptr<StatModel> health;
};

}  // namespace zavudu
