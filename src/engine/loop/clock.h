#pragma once

#include <cstdint>

namespace engine {

/// The source of all time. Reading is safe from any thread.
class Clock {
 public:
  virtual ~Clock() = default;

  /// Seconds since some moment before the engine started; never goes back.
  virtual double MonotonicSeconds() const = 0;
  /// Milliseconds since 1970 by the device's calendar, which may jump either way.
  virtual int64_t UtcMilliseconds() const = 0;
  /// What the device's time zone adds to UTC now.
  virtual int UtcOffsetSeconds() const = 0;

  /// True when time passes by frames and not by itself.
  virtual bool IsStepped() const { return false; }
  /// Called by the engine as each frame begins.
  virtual void BeginFrame() {}
};

/// The device's own clocks.
class SystemClock final : public Clock {
 public:
  double MonotonicSeconds() const override;
  int64_t UtcMilliseconds() const override;
  int UtcOffsetSeconds() const override;
};

}  // namespace engine
