#include "core/tasks/abstract_task_queue.h"

#include <stdexcept>

namespace zavudu {

QueuedTask& QueuedTask::operator=(QueuedTask other) noexcept {
  std::swap(task_, other.task_);
  std::swap(owned_, other.owned_);
  return *this;
}

void ITaskQueue::Add(QueuedTask task, bool first) {
  if (!task.Task()) throw std::invalid_argument("task");
  AddTask(std::move(task), first);
}

void ITaskQueue::Add(Action callback, bool first) {
  AddTask(std::make_unique<ActionTask>(std::move(callback)), first);
}

void AbstractTaskQueue::SetContext(Ref<Context> context) {
  context_ = std::move(context);
  if (context_) context_->AddDisposable(*this);
}

void AbstractTaskQueue::Welcome(ITask& task) {
  if (auto* bound = dynamic_cast<IContextInstance*>(&task)) bound->Init(context_);
  if (!dynamic_cast<ILoadTask*>(&task)) return;
  NewLoadTaskEvent::task = task;
  if (context_) context_->InvokeEventInParents<NewLoadTaskEvent>();
}

void AbstractTaskQueue::LogTask(bool start, const ITask& task) const {
  if (Settings.logTasks)
    Log::Info(start ? "{0} Start Task {1}" : "{0} Complete Task {1}", DebugName, task);
}

}  // namespace zavudu
