#pragma once

#include <vector>

#include "core/context/context_instance.h"
#include "gameplay/mobs/mob_spawn_data.h"

namespace zavudu {

class Fighter;
class MobController;

/// The fighters of one side. After a hit lands on one of them, all are safe for `safeDuration`.
class FightersTeam : public SharedObjectWithDisposeFlagCheck {
 public:
  void ResetSafeTimer() { safeTimer_ = safeDuration; }
  /// A source that ignores invulnerability always hits; else a hit lands unless the team is safe,
  /// and a landing hit starts the safe time.
  bool CanBeDamaged(const MobController* source);
  float SafeTimer() const { return safeTimer_; }

  /// Seconds.
  float safeDuration = 3;
  bool safeTimerEnabled = true;
  std::vector<Ref<Fighter>> mobs;
  MobSide side = MobSide::Neutral;

 protected:
  void Initialize() override;

 private:
  void EngineUpdate();

  float safeTimer_ = 0;
};

}  // namespace zavudu
