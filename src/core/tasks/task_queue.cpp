/*
 * Runs queued tasks one after another. An added task waits in `tasks_` until `Update` moves it to
 * `active_`, subscribes the completion handler and starts it; completion empties `active_`,
 * disposes the task and calls `Update` again if the settings allow. A start that throws takes the
 * same path. `TryReportAllCompleted` is tried wherever the queue may have drained, and tasks added
 * after disposal are held in `unqueued_` instead.
 */
#include "core/tasks/task_queue.h"

#include <ranges>

#include "engine/loop/random.h"
#include "foundation/text/collection_text.h"
#include "foundation/text/format.h"
#include "foundation/text/strings.h"

namespace zavudu {
namespace {

std::string NewGuid() {
  std::string guid = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";
  for (char& digit : guid) {
    // Only the `x` places are filled; the dashes and the fixed 4 and 8 stay.
    if (digit == 'x') digit = "0123456789abcdef"[engine::Random().Range(0, 16)];
  }
  return guid;
}

void ReportFailedStart(const ITask& task, const std::exception& exception) {
  Exc::Report(ExcMap::TASK_ERROR, {}, {},
              Format("Unable to start task {0} /exception: {1}", task, exception.what()),
              exception);
}

}  // namespace

TaskQueue::TaskQueue(std::string name)
    : handleActiveTaskCompleted_(this, &TaskQueue::HandleActiveTaskCompleted) {
  Settings.SetAllowSync(true);
  DebugName = name.empty() ? "TaskQueue" + NewGuid() : std::move(name);
}

void TaskQueue::AddTask(QueuedTask queued, bool first) {
  ITask& task = *queued.Task();
  Welcome(task);
  if (disposed_) return StartUnqueued(std::move(queued));

  if (Settings.logTasks) Log::Info("Add task {0} to {1}", task, DebugName);
  // A new task opens a new cycle, so the next drain may be reported again.
  allCompletedReported_ = false;
  tasks_.insert(first ? tasks_.begin() : tasks_.end(), std::move(queued));
  TaskAdded.SafeInvoke(task);
  if (Settings.startOnAdd) Update();
}

void TaskQueue::StartUnqueued(QueuedTask queued) {
  Exc::Report(ExcMap::MINOR_RUNTIME_ERROR, "Attempt to add task to disposed queue");
  ITask& task = *unqueued_.emplace_back(std::move(queued)).Task();
  // Subscribed before the start, or a task that completes inside `Start` would stay in the list.
  task.Completed.Subscribe(this, &TaskQueue::ReleaseUnqueued);
  StartActiveTask(task);
}

void TaskQueue::ReleaseUnqueued(ITask& task) {
  std::erase_if(unqueued_, [&](const QueuedTask& each) { return each.Task() == &task; });
}

void TaskQueue::Update() {
  if (!Settings.enabled || disposed_ || executing_) return;
  while (!Busy() && !tasks_.empty()) {
    active_ = std::move(tasks_.front());
    tasks_.pop_front();
    // A borrowed task may have ended with its owner while it waited.
    if (!Busy()) continue;
    // If the task completes inside `Start`, the handler's nested `Update` returns on this flag and
    // the loop takes the next one. Three such tasks take three passes, not three nested calls.
    executing_ = true;
    ActiveTask()->Completed.Subscribe(handleActiveTaskCompleted_);
    StartActiveTask(*ActiveTask());
    executing_ = false;
  }
  TryReportAllCompleted();
}

void TaskQueue::StartActiveTask(ITask& task) {
  try {
    LogTask(true, task);
    TaskStarted.SafeInvoke(task);
    task.Start();
  } catch (const std::exception& exception) {
    ReportFailedStart(task, exception);
    // Not so for an unqueued task, nor for one that completed before it threw and has already left
    // `active_`.
    if (ActiveTask() == &task) HandleActiveTaskCompleted(task);
  }
}

void TaskQueue::HandleActiveTaskCompleted(ITask& task) {
  if (ActiveTask() != &task) return;
  // Emptied before the handlers run, so they find the queue no longer busy; the local holds the
  // entry until it is disposed.
  const QueuedTask completed = std::exchange(active_, {});
  task.Completed.Unsubscribe(handleActiveTaskCompleted_);
  LogTask(false, task);
  TaskCompleted.SafeInvoke(task);
  DisposeTask(completed);
  if (Settings.startNextOnComplete) Update();
  TryReportAllCompleted();
}

void TaskQueue::TryReportAllCompleted() {
  if (executing_ || allCompletedReported_ || Busy() || disposed_ || !tasks_.empty()) return;
  // The flag stays unset here, so a handler subscribed later can still hear of it at the next
  // check.
  if (!AllTasksCompleted.HasHandlers()) return;
  // Set before the call: a handler that adds a task clears it again, and setting it afterwards
  // would suppress the report of that task's drain.
  allCompletedReported_ = true;
  AllTasksCompleted.Invoke();
}

void TaskQueue::Start() {
  const auto complete = [this] { Completed.SafeInvoke(*this); };
  if (!Busy() && tasks_.empty()) return complete();
  AllTasksCompleted.Subscribe(this, complete);
}

std::vector<Ref<ITask>> TaskQueue::Tasks() const {
  std::vector<Ref<ITask>> waiting;
  for (const QueuedTask& task : tasks_) waiting.push_back(task.Task());
  return waiting;
}

void TaskQueue::RemoveLast() {
  if (!tasks_.empty()) tasks_.pop_back();
}

void TaskQueue::Clear(bool keepActiveTask) {
  const std::deque<QueuedTask> waiting = std::exchange(tasks_, {});
  if (!keepActiveTask) DisposeTask(std::exchange(active_, {}));
  for (const QueuedTask& task : waiting) DisposeTask(task);
}

void TaskQueue::DisposeTask(const QueuedTask& queued) {
  ITask* task = queued.Task().Get();
  if (!task) return;
  // Unsubscribed first, so that a completion raised by `Dispose` does not come back to the queue.
  task->Completed.Unsubscribe(handleActiveTaskCompleted_);
  try {
    task->Dispose();
  } catch (const std::exception& exception) {
    Exc::Report(ExcMap::TASK_ERROR, task->ToString(), exception);
  }
}

void TaskQueue::Dispose() {
  Settings.SetAllowSync(false);
  // Set before clearing, so that nothing new is started by an `Update` while the tasks are
  // disposed.
  disposed_ = true;
  Clear();
}

std::string TaskQueue::ToString() const {
  const auto waiting = tasks_ | std::views::transform(&QueuedTask::Task);
  return Format("{0} {1} {2} {3}", typeid(*this), DebugName, ActiveTask(),
                ArrayToString(waiting, ", "));
}

}  // namespace zavudu
