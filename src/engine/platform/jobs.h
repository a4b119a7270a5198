#pragma once

#include <functional>
#include <memory>

#include "engine/loop/engine.h"
#include "engine/platform/outcome.h"

namespace engine {

/// Each lane is one thread that takes its jobs in order.
enum class Lane {
  /// Writes, and the reads that must see them.
  Disk,
  /// Unpacking, parsing and other long work.
  Worker,
};

/// Called on the main thread when a job has ended.
template <class T = std::monostate>
using Completion = Delegate<void(Outcome<T>&)>;

/// Runs work off the main thread and brings results back in the frame's `Completions` phase. With a
/// stepped clock that phase first waits for every job, so each ends in the frame after it began.
/// All jobs run to their end before the engine is destroyed.
class Jobs : public Module {
 public:
  Jobs();
  ~Jobs() override;

  /// `work` must own all that it touches. What it throws goes to `done`, and is logged when `done`
  /// is empty or its owner gone. Main thread only.
  void Run(Lane lane, std::function<void()> work, Completion<> done = {});

  /// The same for work with a result: `Compute<T>(lane, work, done)`.
  template <class T>
  void Compute(Lane lane, std::function<T()> work, Completion<T> done) {
    auto value = std::make_shared<std::optional<T>>();
    Enqueue(
        lane, [value, work = std::move(work)] { value->emplace(work()); },
        [value, done](const std::exception_ptr& error) {
          auto outcome = error ? Outcome<T>(error) : Outcome<T>(std::move(**value));
          done ? done(outcome) : static_cast<void>(outcome.Value());
        });
  }

  /// Has `action` called on the main thread in the next `Completions` phase. Safe on any thread,
  /// given a reference to this module and a delegate that were made on the main thread.
  void Post(Action action);

  /// Blocks until every job has run. Their completions still wait for the frame.
  void Wait();

 private:
  struct State;

  void Enqueue(Lane lane, std::function<void()> work,
               std::function<void(const std::exception_ptr&)> finish);
  void Deliver();

  std::unique_ptr<State> state_;
};

}  // namespace engine
