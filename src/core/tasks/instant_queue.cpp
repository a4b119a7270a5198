#include "core/tasks/instant_queue.h"

namespace zavudu {

void InstantQueue::AddTask(QueuedTask queued, bool) {
  ITask& task = *running_.emplace_back(std::move(queued)).Task();
  task.Completed.Subscribe(this, [this](ITask& done) {
    std::erase_if(running_, [&](const QueuedTask& each) { return each.Task() == &done; });
  });
  TaskAdded.SafeInvoke(task);
  task.Start();
  TaskStarted.SafeInvoke(task);
  TaskCompleted.SafeInvoke(task);
  AllTasksCompleted.SafeInvoke();
}

}  // namespace zavudu
