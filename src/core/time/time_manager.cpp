/*
 * Keeps the time as a start timestamp plus the whole seconds elapsed, and drives two heartbeats
 * from repeating timers.
 */
#include "core/time/time_manager.h"

#include "core/time/engine_events.h"
#include "core/time/engine_timer_manager.h"
#include "engine/loop/time.h"

namespace zavudu {

using Self = TimeManagerWithOffset;

void TimeManagerWithOffset::Initialize() {
  startMomentMilliseconds_ = engine::time::UtcMilliseconds();
  startTimestamp_ = startMomentMilliseconds_ / 1000;
  context->events.Subscribe<EngineUpdateEvent>(this, &Self::Refresh);
  context->events.Subscribe<HasFocusChanged>(this, &Self::RefreshAndLog);
  context->events.Subscribe<IsPlayingChanged>(this, &Self::RefreshAndLog);
  StartHeartbeat(1, EachSecondTick);
  StartHeartbeat(0.1f, EachOneTenthSecondTick);
}

void TimeManagerWithOffset::StartHeartbeat(float period, const Event<>& tick) {
  const Ref<EngineTimer> timer = GetSharedObject<EngineTimerManager>()->SetTimer(period);
  // The timer keeps running while ticks are off, and the flag is read at each beat. `tick` is
  // captured by reference, so it must outlive the timer.
  AddDisposable(timer)->SetRepeatable(true)->Subscribe(this, [this, &tick] {
    if (ticksEnabled_) tick.SafeInvoke();
  });
}

int32_t TimeManagerWithOffset::CurrentTimestamp() const {
  return static_cast<int32_t>(TrueCurrentTimestamp() + timeOffset_);
}

int32_t TimeManagerWithOffset::TrueCurrentTimestamp() const {
  // Started at 1000 with 30 seconds elapsed, this gives 1030. `SetTime(5000)` then stores 4970, so
  // it reads 5000.
  return static_cast<int32_t>(realtimeSinceStartup_ + startTimestamp_);
}

void TimeManagerWithOffset::Refresh() {
  // Subtracted before dividing: from 1900 to 2100 milliseconds is 0 seconds, where dividing first
  // would give 1.
  realtimeSinceStartup_ = (engine::time::UtcMilliseconds() - startMomentMilliseconds_) / 1000;
}

void TimeManagerWithOffset::RefreshAndLog() {
  Refresh();
  Log::Info("Updated client timestamp: {0}", CurrentTimestamp());
}

}  // namespace zavudu
