#pragma once

#include <vector>

#include "core/tasks/abstract_task_queue.h"

namespace zavudu {

/// Starts each task as it is added, and raises `AllTasksCompleted` whenever none is left pending.
/// An exception from a task's `Start` reaches the caller of `Add`. The fork never disposes a task;
/// one that it owns is retired when it completes, so its answer is dead from then on.
class ForkHelper : public AbstractTaskQueue, public ITask {
 public:
  explicit ForkHelper(Ref<Context> context);

  /// Calls back at once when nothing is pending, and otherwise each time the fork empties.
  void Finalize(const Action& callback);
  template <class Owner, HandlerCode Code>
  void Finalize(const Owner& owner, Code code) {
    Finalize(Action(owner, std::move(code)));
  }

  /// As a task, the fork completes when it empties.
  void Start() override;

  std::vector<Ref<ITask>> Tasks() const override { return pending_; }
  /// Stops waiting for the pending tasks, which run on.
  void Clear() override { pending_.clear(); }
  /// Clears, and drops the callbacks.
  void Dispose() override;

 protected:
  /// Ignores an `AsynchronousTask` that has already completed.
  void AddTask(QueuedTask task, bool first) override;

 private:
  void HandleTaskCompleted(ITask& task);

  std::vector<Ref<ITask>> pending_;
  /// The tasks that have not completed, with ownership of those handed over.
  std::vector<QueuedTask> held_;
};

}  // namespace zavudu
