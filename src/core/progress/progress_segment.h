#pragma once

#include <vector>

#include "core/tasks/task.h"

namespace zavudu {

/// A weighted group of tasks within a progress figure. A task that is gone counts as done.
class ProgressSegment {
 public:
  /// Counts as 0 or 1, unless the task is also an `IProgressable`.
  void AddTask(AsynchronousTask& task);
  /// The progressable must be part of a `Tracked` object.
  void AddProgressable(IProgressable& progressable);

  /// Recomputes `Progress` and the two counts.
  void Update();
  void Clear();

  /// From 0 to 1, as of the last `Update`.
  float Progress = 0;
  /// The segment's share of the whole figure.
  float weight = 1;
  /// For a task whose own weight is 0.
  float defaultTaskWeight = 0.1f;
  int totalTaskAmount = 0;
  int completedTaskAmount = 0;

 private:
  /// Holds one of the two references.
  struct Entry {
    float Progress() const;

    Ref<AsynchronousTask> plain;
    Ref<IProgressable> progressable;
    /// As last seen, because a queue retires a task once it has completed.
    float weight;
  };

  std::vector<Entry> entries_;
};

}  // namespace zavudu
