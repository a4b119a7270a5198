#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

#include "engine/base/delegate.h"

namespace engine {

/// What a routine waits for; make one with the functions below.
struct Wait {
  int64_t frame = 0;
  double scaledTime = 0;
  double unscaledTime = 0;
  Delegate<bool()> condition;
};

/// Every wait lasts at least until the next frame.
Wait NextFrame();
Wait WaitFrames(int count);
Wait WaitSeconds(double scaledSeconds);
Wait WaitRealSeconds(double unscaledSeconds);
/// Also ends when the condition's owner is gone.
Wait WaitUntil(Delegate<bool()> condition);

/// A function that is resumed on later frames: `co_await WaitSeconds(1);`. Take parameters by
/// value, and write it as a method or free function, since a lambda's captures do not live long
/// enough.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always await_transform(Wait next) {
      wait = std::move(next);
      return {};
    }
    void return_void() {}
    void unhandled_exception();

    Wait wait;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  ~Routine() {
    if (handle_) handle_.destroy();
  }

 private:
  friend class RunningRoutine;
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

/// A started routine. A `Ref` to it is false once it has ended.
class RunningRoutine : public Tracked {
 public:
  RunningRoutine(const Tracked& owner, Routine routine);

  /// The routine is not resumed again. It may stop itself.
  void Stop() { MarkGone(); }

 private:
  friend class Routines;
  void ResumeIfDue();

  Lifetime owner_;
  Routine routine_;
};

/// Runs `routine` up to its first wait now, and goes on in later frames until it ends, throws
/// (which is logged), is stopped or its owner is gone.
Ref<RunningRoutine> StartRoutine(const Tracked& owner, Routine routine);

/// Stops every routine of `owner`.
void StopRoutines(const Tracked& owner);

}  // namespace engine
