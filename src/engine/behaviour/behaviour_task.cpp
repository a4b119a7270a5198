/*
 * Drives the life cycle of a task: start, update, end. `running_` guards both ends, so `OnStart`
 * and `OnEnd` stay paired even when a hook aborts the task from within.
 */
#include "engine/behaviour/behaviour_task.h"

#include "engine/behaviour/behaviour_tree.h"

namespace engine {

SceneObject& BehaviourTask::Object() const { return tree_->Object(); }

TaskStatus BehaviourTask::Tick() {
  TaskStatus status = TaskStatus::Failure;
  Guarded([&] {
    if (!std::exchange(running_, true)) OnStart();
    if (running_) status = OnUpdate();
  });
  // A hook may have stopped the whole tree, and this task with it.
  lastStatus_ = running_ ? status : TaskStatus::Failure;
  // Also the normal way to finish: it ends children that are still running, then calls `OnEnd`.
  if (lastStatus_ != TaskStatus::Running) Abort();
  return lastStatus_;
}

void BehaviourTask::Abort() {
  // Cleared before any hook runs, so a nested call returns here and `OnEnd` is not repeated.
  if (!std::exchange(running_, false)) return;
  for (const auto& child : children_) child->Abort();
  Guarded([&] { OnEnd(); });
}

void BehaviourTask::CheckChildCount(const DataNode& node, size_t count) const {
  if (count != 0) node.Fail("this task takes no children");
}

}  // namespace engine
