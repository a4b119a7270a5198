#pragma once

#include <vector>

#include "core/tasks/abstract_task_queue.h"

namespace zavudu {

/// Starts each task as it is added and reports it done at once, without waiting for it or giving it
/// a context. A task that it owns lives until it really completes.
class InstantQueue : public ITaskQueue {
 public:
  std::vector<Ref<ITask>> Tasks() const override { return {}; }
  void Clear() override {}
  void Dispose() override {}

 protected:
  void AddTask(QueuedTask task, bool first) override;

 private:
  std::vector<QueuedTask> running_;
};

}  // namespace zavudu
