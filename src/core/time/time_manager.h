#pragma once

#include <cstdint>

#include "core/context/context_instance.h"
#include "core/events/event.h"

namespace zavudu {

/// The client clock, in whole Unix seconds. It changes only between frames.
class ITimeManager : public virtual IContextInstance {
 public:
  /// What game rules run on: the true time plus the offset.
  virtual int32_t CurrentTimestamp() const = 0;
  /// The device's UTC time.
  virtual int32_t TrueCurrentTimestamp() const = 0;

  /// Makes the true time read `timestamp` now, and run on from there.
  virtual void SetTime(int32_t timestamp) = 0;
  virtual void SetTimeOffset(int32_t offset) = 0;
  /// Switches the two heartbeats on or off; missed beats are not made up.
  virtual void EnableTicks(bool enable) = 0;

  /// Heartbeats of unscaled time, at most one of each in a frame.
  Event<> EachSecondTick;
  Event<> EachOneTenthSecondTick;
};

class TimeManagerWithOffset : public SharedObjectWithDisposeFlagCheck, public ITimeManager {
 public:
  int32_t CurrentTimestamp() const override;
  int32_t TrueCurrentTimestamp() const override;
  int32_t StartTimestamp() const { return static_cast<int32_t>(startTimestamp_); }

  void SetTime(int32_t timestamp) override { startTimestamp_ = timestamp - realtimeSinceStartup_; }
  void SetTimeOffset(int32_t offset) override { timeOffset_ = offset; }
  void EnableTicks(bool enable) override { ticksEnabled_ = enable; }

 protected:
  void Initialize() override;

 private:
  void Refresh();
  void RefreshAndLog();
  void StartHeartbeat(float period, const Event<>& tick);

  int64_t startMomentMilliseconds_ = 0;
  int64_t realtimeSinceStartup_ = 0;
  int64_t startTimestamp_ = 0;
  int64_t timeOffset_ = 0;
  bool ticksEnabled_ = true;
};

}  // namespace zavudu
