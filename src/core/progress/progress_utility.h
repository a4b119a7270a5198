#pragma once

#include <deque>

#include "core/progress/progress_segment.h"
#include "core/tasks/abstract_task_queue.h"

namespace zavudu {

/// Turns the tasks of one or more queues into one weighted figure from 0 to 1. A loading view
/// derives from it. Only a progressable task updates it by itself, so call `Update` each frame.
class ProgressUtility : public virtual Tracked, public virtual IDisposable, public IProgressable {
 public:
  /// Takes the tasks that the queue lists now and those that it is given later.
  void AddQueue(ITaskQueue& queue);
  /// Tasks already taken stay.
  void RemoveQueue(ITaskQueue& queue);

  /// False for a task that is neither progressable nor asynchronous.
  bool TryAddTask(ITask& task);
  void AddTask(IProgressable& progressable);

  /// Calls `UpdateView` when the figure has changed.
  void Update();

  float Progress() const override { return progress_; }
  float Weight() const override { return 0; }

  /// Back to 0 with no tasks; raises nothing.
  void Clear();
  void Dispose() override;

  int totalTaskAmount = 0;
  int completedTaskAmount = 0;

 protected:
  ProgressUtility() = default;

  virtual void UpdateView(float progress) { SetProgress(progress); }
  /// A change raises `Progressed`.
  void SetProgress(float progress);

  /// The first receives every added task; a subclass may append more.
  std::deque<ProgressSegment> segments_{1};

 private:
  float progress_ = 0;
  float lastProgress_ = 0;
};

}  // namespace zavudu
