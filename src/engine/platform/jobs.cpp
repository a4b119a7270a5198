/*
 * Runs work on two lane threads and brings the results back to the main thread. `Enqueue` stores a
 * job in one list and a pointer to it in its lane's queue, `Serve` runs it on the lane's thread
 * and marks it ended, and `Deliver` then takes it out of the list and calls its `finish`. One
 * mutex guards the list, the queues and the flags. One condition variable wakes both the lanes and
 * `Wait`, hence `notify_all`.
 */
#include "engine/platform/jobs.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <thread>

namespace engine {
namespace {

struct Job {
  std::function<void()> work;
  std::function<void(const std::exception_ptr&)> finish;
  std::exception_ptr error = {};
  bool ended = false;
};

struct LaneState {
  std::deque<Job*> waiting;
  std::thread thread;
};

}  // namespace

struct Jobs::State {
  void Serve(LaneState& lane) {
    std::unique_lock lock(mutex);
    for (;;) {
      // A lane returns only when it is stopping and its queue is empty, so shutting down still
      // runs what was queued.
      changed.wait(lock, [&] { return stopping || !lane.waiting.empty(); });
      if (lane.waiting.empty()) return;
      // The job stays in `jobs`, a `std::list` whose elements keep their address, so this
      // reference holds while the lock is released.
      Job& job = *lane.waiting.front();
      lane.waiting.pop_front();
      lock.unlock();
      try {
        job.work();
      } catch (const std::exception&) {
        // Written without the lock; setting `ended` under the lock afterwards is what makes it
        // visible to the main thread.
        job.error = std::current_exception();
      }
      lock.lock();
      job.ended = true;
      changed.notify_all();
    }
  }

  /// In the order in which they were started.
  std::list<Job> TakeEnded() {
    const std::lock_guard lock(mutex);
    std::list<Job> ended;
    for (auto next = jobs.begin(); next != jobs.end();) {
      const auto job = next++;
      // Splicing moves the node itself, so `next` has to be advanced beforehand. A job still
      // running is passed over: if the first is on `Disk` and the second on `Worker` has ended,
      // the second is delivered first.
      if (job->ended) ended.splice(ended.end(), jobs, job);
    }
    return ended;
  }

  std::vector<Action> TakePosted() {
    const std::lock_guard lock(mutex);
    // Taking the whole vector lets the actions run without the lock, and one that posts again is
    // called in the next phase.
    return std::exchange(posted, {});
  }

  std::mutex mutex;
  std::condition_variable changed;
  std::list<Job> jobs;
  std::array<LaneState, 2> lanes;
  std::vector<Action> posted;
  bool stopping = false;
};

Jobs::Jobs() : state_(std::make_unique<State>()) {
  Engine::Current().Phase(FramePhase::Completions).Add(this, &Jobs::Deliver);
}

Jobs::~Jobs() {
  {
    const std::lock_guard lock(state_->mutex);
    // Set under the lock, or a lane between its check and its sleep could miss the notification
    // and never be joined.
    state_->stopping = true;
  }
  state_->changed.notify_all();
  for (LaneState& lane : state_->lanes) {
    if (lane.thread.joinable()) lane.thread.join();
  }
  // Jobs left here ended after the last delivery; `finish` is not called for them, so their errors
  // are logged instead.
  for (const Job& job : state_->jobs) {
    if (job.error) console::Write(LogLevel::Error, MessageOf(job.error));
  }
}

void Jobs::Run(Lane lane, std::function<void()> work, Completion<> done) {
  Compute<std::monostate>(
      lane,
      [work = std::move(work)] {
        work();
        return std::monostate();
      },
      std::move(done));
}

void Jobs::Post(Action action) {
  const std::lock_guard lock(state_->mutex);
  state_->posted.push_back(std::move(action));
}

void Jobs::Wait() {
  std::unique_lock lock(state_->mutex);
  state_->changed.wait(lock, [this] { return std::ranges::all_of(state_->jobs, &Job::ended); });
}

void Jobs::Enqueue(Lane which, std::function<void()> work,
                   std::function<void(const std::exception_ptr&)> finish) {
  const std::lock_guard lock(state_->mutex);
  LaneState& lane = state_->lanes[static_cast<size_t>(which)];
  state_->jobs.push_back({std::move(work), std::move(finish)});
  lane.waiting.push_back(&state_->jobs.back());
  if (!lane.thread.joinable())
    lane.thread = std::thread(&State::Serve, state_.get(), std::ref(lane));
  state_->changed.notify_all();
}

void Jobs::Deliver() {
  if (Engine::Current().GetClock().IsStepped()) Wait();
  for (const Job& job : state_->TakeEnded()) Guarded([&] { job.finish(job.error); });
  for (const Action& action : state_->TakePosted()) Guarded(action);
}

}  // namespace engine
