/*
 * Counts down between two moments on a chosen clock: `Reset` sets both, and `Update` raises
 * `Completed` once the clock reaches the second.
 */
#include "core/time/engine_timer.h"

#include "core/time/engine_events.h"

namespace zavudu {

Ref<EngineTimer> EngineTimer::Subscribe(Action handler) {
  Completed.Subscribe(std::move(handler));
  return this;
}

Ref<EngineTimer> EngineTimer::SetRepeatable(bool repeatable) {
  repeat = repeatable;
  return this;
}

Ref<EngineTimer> EngineTimer::SetTimeMode(TimeMode mode) {
  // The stored moments are readings of the old clock and mean nothing on another.
  if (std::exchange(timeMode_, mode) != mode) Reset();
  return this;
}

void EngineTimer::Reset() {
  momentStart_ = Now();
  momentEnd_ = momentStart_ + duration;
}

void EngineTimer::SetDuration(float seconds) {
  duration = seconds;
  Reset();
}

void EngineTimer::Update() {
  if (isCompleted_ || !enable || Now() < momentEnd_) return;
  // Settled before the handlers run, so a handler's own `SetDuration` or `Stop` is kept. With a
  // duration of 2, a timer due at 10 but polled at 10.5 is next due at 12.5.
  if (repeat) {
    Reset();
  } else {
    isCompleted_ = true;
  }
  Completed.SafeInvoke();
}

void EngineTimer::Stop() {
  Completed.Clear();
  enable = false;
  isCompleted_ = true;
}

void EngineTimer::Release() {
  Completed.Clear();
  timeMode_ = TimeMode::UnscaledTime;
  repeat = isCompleted_ = enable = false;
}

void EngineTimer::Dispose() {
  Release();
  disposed_ = true;
}

float EngineTimer::Now() const {
  if (timeMode_ == TimeMode::ScaledTime) return EngineEventInfo::time;
  if (timeMode_ == TimeMode::PlayingTime) return EngineEventInfo::realtimeSinceStartup;
  return EngineEventInfo::unscaledTime;
}

}  // namespace zavudu
