#pragma once

#include <cstdint>

#include "core/ownership.h"

namespace zavudu {

/// A time-out for network code that expires only when both a number of frames and a duration have
/// passed, so that neither fast frames nor a stalled loop ends a wait early.
class DurationFramesCounter {
 public:
  /// `duration` is compared with whole seconds of the device's clock.
  DurationFramesCounter(float duration, int frameCount) { Set(duration, frameCount); }

  /// Takes new limits and starts counting.
  void Set(float duration, int frameCount);
  /// Call once a frame.
  void Update() { --frameCount_; }
  /// Starts both limits again, then calls `OnReset`.
  void Reset();

  bool Complete() const;
  float Duration() const { return duration_; }

  Action OnReset;

 private:
  float duration_ = 0;
  int defaultFrameCount_ = 0;
  int64_t frameCount_ = 0;
  int64_t connectionStart_ = 0;
};

}  // namespace zavudu
