#include "core/tasks/parallel_queue.h"

#include <algorithm>

#include "foundation/text/format.h"

namespace zavudu {

void ParallelQueue::AddTask(QueuedTask queued, bool) {
  hasWork_ = true;
  TaskAdded.SafeInvoke(*tasks_.emplace_back(std::move(queued)).Task());
  if (Settings.startOnAdd) Update();
}

void ParallelQueue::Update() {
  if (working_ || !HasWork()) return;
  working_ = true;
  for (int i = 0; i < parallel && HasWork(); ++i) HandOut(FetchQueue(static_cast<size_t>(i)));
  working_ = false;
  TryReportAllCompleted();
}

TaskQueue& ParallelQueue::FetchQueue(size_t index) {
  while (queues_.size() <= index) {
    auto queue = std::make_unique<TaskQueue>(Format("Parallel_{0}", queues_.size()));
    queue->SetContext(GetContext());
    queue->AllTasksCompleted.Subscribe(this, &ParallelQueue::TryReportAllCompleted);
    queue->TaskCompleted.Subscribe(this, &ParallelQueue::HandleTaskCompleted);
    queues_.push_back(std::move(queue));
  }
  queues_[index]->Settings = Settings;
  return *queues_[index];
}

void ParallelQueue::HandOut(TaskQueue& queue) {
  queue.Update();
  while (!queue.Busy() && queue.TaskCount() == 0 && !tasks_.empty()) {
    QueuedTask task = std::move(tasks_.front());
    tasks_.pop_front();
    if (task.Task()) queue.Add(std::move(task));
    if (!Settings.startNextOnComplete) return;
  }
}

void ParallelQueue::HandleTaskCompleted(ITask& task) {
  TaskCompleted.SafeInvoke(task);
  Update();
}

void ParallelQueue::TryReportAllCompleted() {
  if (!working_ && !HasWork() && std::exchange(hasWork_, false)) AllTasksCompleted.SafeInvoke();
}

bool ParallelQueue::HasWork() const {
  return TasksCount() > 0 || std::ranges::any_of(queues_, &TaskQueue::Busy);
}

int ParallelQueue::TasksCount() const {
  int count = static_cast<int>(tasks_.size());
  for (const auto& queue : queues_) count += queue->TaskCount();
  return count;
}

std::vector<Ref<ITask>> ParallelQueue::Tasks() const {
  std::vector<Ref<ITask>> waiting;
  for (const QueuedTask& task : tasks_) waiting.push_back(task.Task());
  return waiting;
}

void ParallelQueue::Clear() {
  tasks_.clear();
  for (auto& queue : std::exchange(queues_, {})) {
    queue->Dispose();
    Retire(std::move(queue));
  }
}

}  // namespace zavudu
