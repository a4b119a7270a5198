#pragma once

#include <deque>
#include <string>

#include "core/tasks/abstract_task_queue.h"

namespace zavudu {

/// Runs its tasks one at a time, in order, and disposes each when it has completed. A task whose
/// `Start` throws is reported and counts as completed. `AllTasksCompleted` is raised once each time
/// the queue drains after an `Add`. As made, it advances by itself; see `TaskQueueSettings`.
class TaskQueue : public AbstractTaskQueue, public ITask {
 public:
  /// Without a name it gets a random one.
  explicit TaskQueue(std::string name = {});

  /// Starts waiting tasks until one stays in progress.
  virtual void Update();

  /// As a task, the queue completes when it is next empty, and again each time it drains.
  void Start() override;

  bool Busy() const { return static_cast<bool>(ActiveTask()); }
  /// The task in progress, or empty.
  const Ref<ITask>& ActiveTask() const { return active_.Task(); }
  /// How many wait, without the active one.
  int TaskCount() const { return static_cast<int>(tasks_.size()); }
  std::vector<Ref<ITask>> Tasks() const override;

  /// Drops the last waiting task without disposing it.
  void RemoveLast();
  /// Disposes and drops the waiting tasks and, unless it is kept, the active one. Raises nothing.
  void Clear(bool keepActiveTask);
  void Clear() override { Clear(false); }
  /// Clears for good. A task added afterwards is reported and started on its own.
  void Dispose() override;

  std::string ToString() const override;

 protected:
  void AddTask(QueuedTask task, bool first) override;
  virtual void StartActiveTask(ITask& task);
  virtual void HandleActiveTaskCompleted(ITask& task);

 private:
  void StartUnqueued(QueuedTask task);
  void ReleaseUnqueued(ITask& task);
  void DisposeTask(const QueuedTask& task);
  void TryReportAllCompleted();

  QueuedTask active_;
  std::deque<QueuedTask> tasks_;
  /// Added after disposal, and kept until they finish.
  std::vector<QueuedTask> unqueued_;
  /// One handler for the queue's whole life.
  Event<ITask&>::Handler handleActiveTaskCompleted_;
  /// `Update` is starting a task, so one that completes at once is followed by the loop and not by
  /// recursion.
  bool executing_ = false;
  bool allCompletedReported_ = false;
  bool disposed_ = false;
};

}  // namespace zavudu
