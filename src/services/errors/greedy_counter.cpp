/*
 * Counts errors that fade with time, without a running timer: the drops that are due are worked
 * out from the clock when the counter is next used.
 */
#include "services/errors/greedy_counter.h"

#include <algorithm>
#include <cmath>

#include "engine/loop/time.h"

namespace zavudu {

GreedyCounter::GreedyCounter(int criticalAmount, float duration)
    : criticalAmount_(criticalAmount), greedDuration_(duration) {}

void GreedyCounter::Start() {
  const std::lock_guard lock(mutex_);
  currentAmount_ = 0;
  // With a duration of 0 or less `Decay` returns early and never divides by it.
  running_ = greedDuration_ > 0;
  startedAt_ = engine::time::RealSinceStart();
  ticksApplied_ = 0;
}

void GreedyCounter::Stop() {
  const std::lock_guard lock(mutex_);
  // Must come before `running_` is cleared, or the drops due so far would be lost.
  Decay();
  running_ = false;
}

bool GreedyCounter::PushError() {
  const std::lock_guard lock(mutex_);
  Decay();
  if (++currentAmount_ < criticalAmount_) return false;
  CriticalAmountReached.SafeInvoke();
  // Cleared after the event, so errors a subscriber pushes during it are wiped too.
  currentAmount_ = 0;
  return true;
}

void GreedyCounter::Reset() {
  const std::lock_guard lock(mutex_);
  CriticalAmountReached.SafeInvoke();
  currentAmount_ = 0;
}

int GreedyCounter::CurrentAmount() {
  const std::lock_guard lock(mutex_);
  Decay();
  return currentAmount_;
}

// Ticks count from `Start`, not from the last error. With a duration of 10, 25 seconds give 2
// ticks; if 1 was applied before, the count drops by 1. Ticks that pass at 0 are used up, not
// saved for later errors.
void GreedyCounter::Decay() {
  if (!running_) return;
  const double elapsed = engine::time::RealSinceStart() - startedAt_;
  const auto ticks = static_cast<long>(std::floor(elapsed / greedDuration_));
  const long due = ticks - ticksApplied_;
  if (due <= 0) return;
  ticksApplied_ = ticks;
  currentAmount_ = static_cast<int>(std::max<long>(0, currentAmount_ - due));
}

}  // namespace zavudu
