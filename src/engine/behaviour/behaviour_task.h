#pragma once

#include <memory>
#include <vector>

#include "engine/behaviour/variables.h"

namespace engine {

class BehaviourTree;

enum class TaskStatus { Failure, Success, Running };

/// One node of a running tree. A subclass lists its inputs in `Fields` and overrides the hooks that
/// it needs. An exception from a hook is logged and fails the task.
class BehaviourTask : public Tracked {
 public:
  using Children = std::vector<std::unique_ptr<BehaviourTask>>;

  virtual void Fields(FieldList&) {}

  /// The component that runs this task, and its object. Not yet known in `OnReset`.
  BehaviourTree& Tree() const { return *tree_; }
  SceneObject& Object() const;

  /// True from `OnStart` until `OnEnd`.
  bool IsRunning() const { return running_; }
  /// What the last tick gave.
  TaskStatus LastStatus() const { return lastStatus_; }

  /// Starts the task unless it is running, updates it, and ends it unless it is still running.
  TaskStatus Tick();
  /// Ends a running task now, after those below it.
  void Abort();

  /// Whether a tick only answers a question, so that it may be asked again at any time.
  virtual bool IsCondition() const { return false; }
  /// Asked of a finished task while a later sibling runs: whether it should run again instead.
  virtual bool WantsToInterrupt() { return false; }

 protected:
  /// Called on a new task, before its authored fields are read, to put its inputs at their
  /// defaults.
  virtual void OnReset() {}
  virtual void OnStart() {}
  /// On the tick of `OnStart`, and on each later one for as long as it returns `Running`.
  virtual TaskStatus OnUpdate() { return TaskStatus::Success; }
  /// Once for each `OnStart`: when the task finishes, is aborted, or its tree stops.
  virtual void OnEnd() {}

  /// Throws `DataError`, placed at `node`, unless the task can have this many children.
  virtual void CheckChildCount(const DataNode& node, size_t count) const;
  const Children& GetChildren() const { return children_; }

 private:
  friend class TreeBuilder;

  BehaviourTree* tree_ = nullptr;
  Children children_;
  TaskStatus lastStatus_ = TaskStatus::Failure;
  bool running_ = false;
};

/// A leaf whose `OnUpdate` gives success or failure at once. Where its parent has an "abort" mode,
/// it goes through all its hooks on every tick.
class ConditionalTask : public BehaviourTask {
 public:
  bool IsCondition() const final { return true; }
};

constexpr TaskStatus SuccessIf(bool holds) {
  return holds ? TaskStatus::Success : TaskStatus::Failure;
}

}  // namespace engine
