#pragma once

#include <atomic>
#include <cmath>

#include "engine/loop/clock.h"

namespace engine {

/// A clock that moves by a fixed amount each frame, so that a run repeats exactly.
class SteppedClock final : public Clock {
 public:
  /// 2025-03-03 10:00:00 UTC, a Monday.
  static constexpr int64_t kDefaultStartUtcMilliseconds = 1'740'996'000'000;

  double MonotonicSeconds() const override { return static_cast<double>(nanoseconds_) / 1e9; }
  int64_t UtcMilliseconds() const override { return utcAtZero_ + nanoseconds_ / 1'000'000; }
  int UtcOffsetSeconds() const override { return utcOffsetSeconds_; }
  bool IsStepped() const override { return true; }
  void BeginFrame() override { Advance(frameSeconds_); }

  double FrameSeconds() const { return frameSeconds_; }
  void SetFrameSeconds(double seconds) { frameSeconds_ = seconds; }

  /// Lets time pass between frames: the next frame is that much longer.
  void Advance(double seconds) { nanoseconds_ += std::llround(seconds * 1e9); }

  /// Sets the calendar, as a player can, leaving the monotonic clock alone.
  void SetUtcMilliseconds(int64_t now) { utcAtZero_ = now - nanoseconds_ / 1'000'000; }
  void SetUtcOffsetSeconds(int seconds) { utcOffsetSeconds_ = seconds; }

 private:
  std::atomic<int64_t> nanoseconds_ = 0;
  std::atomic<int64_t> utcAtZero_ = kDefaultStartUtcMilliseconds;
  std::atomic<int> utcOffsetSeconds_ = 0;
  double frameSeconds_ = 1.0 / 60;
};

}  // namespace engine
