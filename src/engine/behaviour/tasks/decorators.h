#pragma once

#include "engine/behaviour/behaviour_task.h"

namespace engine::tasks {

/// A task with exactly one child.
class Decorator : public BehaviourTask {
 public:
  bool WantsToInterrupt() override { return Child().WantsToInterrupt(); }

 protected:
  void CheckChildCount(const DataNode& node, size_t count) const override;
  BehaviourTask& Child() const { return *GetChildren().front(); }
};

/// Runs its child again and again, starting it at most once a tick, and then succeeds.
class Repeat final : public Decorator {
 public:
  void Fields(FieldList& fields) override;

 private:
  void OnStart() override { done_ = 0; }
  TaskStatus OnUpdate() override;

  /// 0 or less means without end.
  SharedInt count_;
  /// Whether a failure of the child ends the repeat, as a failure.
  bool endOnFailure_ = false;
  int64_t done_ = 0;
};

/// Swaps its child's success and failure.
class Inverter final : public Decorator {
 public:
  bool IsCondition() const override { return Child().IsCondition(); }

 private:
  TaskStatus OnUpdate() override;
};

class AlwaysSucceed final : public Decorator {
 private:
  TaskStatus OnUpdate() override;
};

}  // namespace engine::tasks
