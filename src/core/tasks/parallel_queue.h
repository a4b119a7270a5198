#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "core/tasks/task_queue.h"

namespace zavudu {

/// Runs at most `parallel` tasks at once, handing them out in the order added to the first idle of
/// its sub-queues. It ignores `first` and never raises `TaskStarted`. As made, it advances only by
/// `Update`; see `TaskQueueSettings`.
class ParallelQueue : public AbstractTaskQueue {
 public:
  void Update();

  /// Some task waits or is in progress.
  bool HasWork() const;
  /// How many wait, here or in a sub-queue.
  int TasksCount() const;
  /// Those not handed out yet.
  std::vector<Ref<ITask>> Tasks() const override;

  void Clear() override;
  void Dispose() override { Clear(); }

  int parallel = 2;

 protected:
  void AddTask(QueuedTask task, bool first) override;

 private:
  TaskQueue& FetchQueue(size_t index);
  void HandOut(TaskQueue& queue);
  void HandleTaskCompleted(ITask& task);
  void TryReportAllCompleted();

  std::vector<std::unique_ptr<TaskQueue>> queues_;
  std::deque<QueuedTask> tasks_;
  bool working_ = false;
  /// Tasks were added since `AllTasksCompleted` was last raised.
  bool hasWork_ = false;
};

}  // namespace zavudu
