#include "core/tasks/fork_helper.h"

#include <algorithm>

namespace zavudu {

ForkHelper::ForkHelper(Ref<Context> context) {
  Settings.startOnAdd = true;
  SetContext(std::move(context));
}

void ForkHelper::AddTask(QueuedTask queued, bool) {
  const Ref<ITask> task = queued.Task();
  if (const auto asynchronous = task.As<AsynchronousTask>();
      asynchronous && asynchronous->IsCompleted())
    return;

  held_.push_back(std::move(queued));
  Welcome(*task);
  if (std::ranges::find(pending_, task) == pending_.end()) pending_.push_back(task);
  TaskAdded.SafeInvoke(*task);
  task->Completed.Subscribe(this, &ForkHelper::HandleTaskCompleted);
  if (!Settings.startOnAdd) return;
  TaskStarted.SafeInvoke(*task);
  task->Start();
}

void ForkHelper::HandleTaskCompleted(ITask& task) {
  // An earlier handler may have retired a borrowed task; nothing that is gone is worth waiting for.
  std::erase_if(pending_, [&](const Ref<ITask>& each) { return !each || each == &task; });
  // A task that the fork owns is retired once done, and freed at the end of the frame.
  std::erase_if(held_, [&](const QueuedTask& each) { return each.Task() == &task; });
  TaskCompleted.SafeInvoke(task);
  if (pending_.empty()) AllTasksCompleted.SafeInvoke();
}

void ForkHelper::Finalize(const Action& callback) {
  if (pending_.empty()) return callback();
  AllTasksCompleted.Subscribe(callback);
}

void ForkHelper::Start() {
  Finalize(this, [this] { Completed.SafeInvoke(*this); });
}

void ForkHelper::Dispose() {
  Clear();
  AllTasksCompleted.Clear();
}

}  // namespace zavudu
