/*
 * Keeps one countdown for the whole team, run down by engine updates and restarted by landing
 * hits.
 */
#include "gameplay/ai/fighters_team.h"

#include "core/context/context.h"
#include "core/time/engine_events.h"
#include "gameplay/mobs/mob_controller.h"

namespace zavudu {

void FightersTeam::Initialize() {
  AddDisposable(context->events.Subscribe<EngineUpdateEvent>(this, &FightersTeam::EngineUpdate));
}

void FightersTeam::EngineUpdate() {
  if (safeTimerEnabled) safeTimer_ -= EngineEventInfo::deltaTime;
}

// A source that ignores invulnerability returns before the timer is touched, so it neither waits
// for the safe time nor starts it.
bool FightersTeam::CanBeDamaged(const MobController* source) {
  if (source && source->MobData.ignorePlayerInvulnerability) return true;
  if (safeTimer_ > 0) return false;
  safeTimer_ = safeDuration;
  return true;
}

}  // namespace zavudu
