#pragma once

#include <atomic>
#include <mutex>

#include "core/events/event.h"

namespace zavudu {

/// Counts occurrences until `criticalAmount` is reached. Every `duration` seconds of real time
/// since `Start` the count drops by one; with no duration it never drops. Safe on any thread.
class GreedyCounter {
 public:
  GreedyCounter(int criticalAmount, float duration);

  /// Raised when the critical amount is reached, and by `Reset`.
  Event<> CriticalAmountReached;

  /// Starts counting from 0.
  void Start();
  /// Freezes the count: no further drops.
  void Stop();
  /// Counts one; true when that reached the critical amount, which starts the count again at 0.
  bool PushError();
  void Reset();
  int CurrentAmount();

 private:
  /// Applies the drops that are due: the timer's ticks, computed from the clock.
  void Decay();

  const int criticalAmount_;
  const double greedDuration_;
  std::recursive_mutex mutex_;
  std::atomic<int> currentAmount_ = 0;
  double startedAt_ = 0;
  long ticksApplied_ = 0;
  bool running_ = false;
};

}  // namespace zavudu
