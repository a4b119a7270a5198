#pragma once

#include "core/context/disposable.h"
#include "core/events/event.h"

namespace zavudu {

/// Which clock of `EngineEventInfo` a timer reads; `PlayingTime` is the real time since start-up.
enum class TimeMode { UnscaledTime, ScaledTime, PlayingTime };

/// A countdown that is polled once a frame, normally by the `EngineTimerManager` that made it. A
/// repeating timer restarts from the frame in which it fired, so it fires at most once a frame and
/// its lag adds up.
class EngineTimer : public Tracked, public virtual IDisposable {
 public:
  // These answer the timer, for chaining: `SetTimer(2)->SetRepeatable(true)->Subscribe(...)`.
  Ref<EngineTimer> Subscribe(Action handler);
  template <class Owner, HandlerCode Code>
  Ref<EngineTimer> Subscribe(const Owner& owner, Code code) {
    return Subscribe(Action(owner, std::move(code)));
  }
  Ref<EngineTimer> SetRepeatable(bool repeatable);
  /// Another mode restarts the full duration on the new clock.
  Ref<EngineTimer> SetTimeMode(TimeMode mode);

  void Unsubscribe(const Action& handler) { Completed.Unsubscribe(handler); }
  TimeMode GetTimeMode() const { return timeMode_; }
  bool IsCompleted() const { return isCompleted_; }
  /// Seconds since the timer last started.
  float Time() const { return Now() - momentStart_; }

  /// Starts the countdown again; a completed or disabled timer stays so.
  void Reset();
  /// Also restarts.
  void SetDuration(float seconds);

  /// Fires if the time has come.
  void Update();

  /// Completes without firing, and drops the handlers.
  void Stop();
  /// Drops the handlers and clears the mode and the flags.
  void Release();
  /// Releases for good: the manager drops the timer.
  void Dispose() override;
  bool Disposed() const { return disposed_; }

  Event<> Completed;
  /// In seconds.
  float duration = 0;
  bool enable = false;
  bool repeat = false;

 private:
  float Now() const;

  TimeMode timeMode_ = TimeMode::UnscaledTime;
  float momentStart_ = 0;
  float momentEnd_ = 0;
  bool isCompleted_ = false;
  bool disposed_ = false;
};

}  // namespace zavudu
