/*
 * Runs coroutines across frames. Each `co_await` stores a `Wait` in the coroutine's promise and
 * suspends; the `Routines` module checks those waits once a frame and resumes the ones that are
 * due. Stopping only marks a routine, and the next tick takes it off the list, so routines may
 * stop themselves or others while the list is being walked.
 */
#include "engine/loop/routine.h"

#include <vector>

#include "engine/loop/engine.h"
#include "engine/loop/time.h"

namespace engine {
namespace {

/// Keeps a wait of a whole number of frames from taking one more through rounding.
constexpr double kTimeSlack = 1e-6;

// All limits must pass, and those a wait leaves at 0 pass at once. The condition comes last, so it
// is not called before the wait's first allowed frame.
bool IsOver(const Wait& wait) {
  return time::FrameCount() >= wait.frame && time::Now() + kTimeSlack >= wait.scaledTime &&
         time::UnscaledNow() + kTimeSlack >= wait.unscaledTime &&
         (!wait.condition || wait.condition());
}

}  // namespace

class Routines final : public Module {
 public:
  Routines() { Engine::Current().Phase(FramePhase::Routines).Add(this, &Routines::Tick); }

  Ref<RunningRoutine> Start(const Tracked& owner, Routine routine) {
    RunningRoutine& started =
        *running_.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
    // A new promise holds a default `Wait`, which is already over, so this runs the body up to its
    // first `co_await`.
    started.ResumeIfDue();
    return started;
  }

  void StopOwnedBy(const Tracked& owner) {
    const Lifetime lifetime(owner);
    for (const auto& routine : running_) {
      if (routine->owner_ == lifetime) routine->Stop();
    }
  }

  void Shutdown() override {
    for (auto& routine : running_) Retire(std::move(routine));
    running_.clear();
  }

 private:
  void Tick() {
    // Indexing is needed because a resumed routine may start another and grow the vector, which
    // would invalidate iterators.
    for (size_t i = 0; i < running_.size(); ++i) Guarded([&] { running_[i]->ResumeIfDue(); });
    for (auto& routine : running_) {
      if (routine->IsGone()) Retire(std::move(routine));
    }
    std::erase(running_, nullptr);
  }

  std::vector<std::unique_ptr<RunningRoutine>> running_;
};

Wait NextFrame() { return WaitFrames(1); }

// A count of zero or less still waits one frame.
Wait WaitFrames(int count) { return {.frame = time::FrameCount() + std::max(1, count)}; }

Wait WaitSeconds(double scaledSeconds) {
  return {.frame = time::FrameCount() + 1, .scaledTime = time::Now() + scaledSeconds};
}

Wait WaitRealSeconds(double unscaledSeconds) {
  return {.frame = time::FrameCount() + 1, .unscaledTime = time::UnscaledNow() + unscaledSeconds};
}

Wait WaitUntil(Delegate<bool()> condition) {
  return {.frame = time::FrameCount() + 1, .condition = std::move(condition)};
}

void Routine::promise_type::unhandled_exception() {
  // Rethrows the exception being handled so that `Guarded` receives it; the coroutine then counts
  // as done and is stopped.
  Guarded([] { throw; });
}

RunningRoutine::RunningRoutine(const Tracked& owner, Routine routine)
    : owner_(owner), routine_(std::move(routine)) {}

void RunningRoutine::ResumeIfDue() {
  if (!owner_.IsAlive()) Stop();
  // The owner was checked first, so a condition is not evaluated for a routine whose owner has
  // gone.
  if (IsGone() || !IsOver(routine_.handle_.promise().wait)) return;
  routine_.handle_.resume();
  if (routine_.handle_.done()) Stop();
}

Ref<RunningRoutine> StartRoutine(const Tracked& owner, Routine routine) {
  return Get<Routines>().Start(owner, std::move(routine));
}

void StopRoutines(const Tracked& owner) { Get<Routines>().StopOwnedBy(owner); }

}  // namespace engine
