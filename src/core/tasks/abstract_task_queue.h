#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <vector>

#include "core/tasks/task.h"

namespace zavudu {

/// Raised on a queue's context and on its ancestors when the queue is given an `ILoadTask`.
struct NewLoadTaskEvent : GlobalEvent {
  static inline Ref<ITask> task;
};

/// A task on its way into a queue, or in one. Made from a `std::unique_ptr` it owns the task and
/// retires it in the end; made from a reference it only borrows it, which suits a task whose
/// results are read after it has completed.
class QueuedTask {
 public:
  QueuedTask() = default;
  template <std::derived_from<ITask> T>
  QueuedTask(std::unique_ptr<T> task) : task_(task.get()), owned_(std::move(task)) {}
  template <std::derived_from<ITask> T>
  QueuedTask(const Ref<T>& task) : task_(task) {}
  QueuedTask(ITask& task) : task_(task) {}

  QueuedTask(QueuedTask&&) noexcept = default;
  QueuedTask& operator=(QueuedTask other) noexcept;
  ~QueuedTask() { Retire(std::move(owned_)); }

  const Ref<ITask>& Task() const { return task_; }

 private:
  Ref<ITask> task_;
  std::unique_ptr<ITask> owned_;
};

struct TaskQueueSettings {
  /// Sets `startOnAdd` and `startNextOnComplete`. With both off the owner calls `Update` itself.
  void SetAllowSync(bool allow) { startOnAdd = startNextOnComplete = allow; }

  bool startOnAdd = false;
  bool startNextOnComplete = false;
  /// Off, `Update` does nothing.
  bool enabled = true;
  /// Logs every add, start and completion.
  bool logTasks = false;
};

/// Something that runs tasks. Main thread only.
class ITaskQueue : public virtual Tracked, public virtual IDisposable {
 public:
  /// `first` puts the task ahead of those that wait. Throws `std::invalid_argument` without a task.
  void Add(QueuedTask task, bool first = false);
  /// Wraps the callback in an `ActionTask`.
  void Add(Action callback, bool first = false);
  template <class Owner, HandlerCode Code>
  void Add(const Owner& owner, Code code, bool first = false) {
    Add(Action(owner, std::move(code)), first);
  }

  /// Makes a task and adds it last. The answer is dead once the queue has let go of the task, which
  /// may be at once.
  template <std::derived_from<ITask> T, class... Args>
  Ref<T> Emplace(Args&&... args) {
    auto task = std::make_unique<T>(std::forward<Args>(args)...);
    const Ref<T> added = task.get();
    Add(std::move(task));
    return added;
  }

  /// The tasks that wait; for a fork, those that have not completed.
  virtual std::vector<Ref<ITask>> Tasks() const = 0;
  virtual void Clear() = 0;

  Event<ITask&> TaskAdded;
  Event<ITask&> TaskStarted;
  Event<ITask&> TaskCompleted;
  Event<> AllTasksCompleted;
  TaskQueueSettings Settings;
  std::string DebugName;

 protected:
  virtual void AddTask(QueuedTask task, bool first) = 0;
};

/// A queue that belongs to a context and hands it on to its tasks.
class AbstractTaskQueue : public ITaskQueue {
 public:
  const Ref<Context>& GetContext() const { return context_; }
  /// The context disposes the queue with itself, but does not own it.
  void SetContext(Ref<Context> context);

 protected:
  /// Gives the task the context and announces it if it is an `ILoadTask`.
  void Welcome(ITask& task);
  void LogTask(bool start, const ITask& task) const;

 private:
  Ref<Context> context_;
};

}  // namespace zavudu
