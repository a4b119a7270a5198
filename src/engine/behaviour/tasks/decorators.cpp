/*
 * Tasks that pass each tick to their single child and reinterpret its result; the check at build
 * time is what makes `Child()` valid.
 */
#include "engine/behaviour/tasks/decorators.h"

namespace engine::tasks {

void Decorator::CheckChildCount(const DataNode& node, size_t count) const {
  if (count != 1) node.Fail("this task takes exactly one child");
}

void Repeat::Fields(FieldList& fields) {
  fields.Add("count", count_);
  fields.Add("endOnFailure", endOnFailure_);
}

TaskStatus Repeat::OnUpdate() {
  const TaskStatus status = Child().Tick();
  if (status == TaskStatus::Running || (status == TaskStatus::Failure && endOnFailure_)) {
    return status;
  }
  // A count of 3 succeeds on the third finish; with 0 the second test never holds. Returning
  // `Running` between rounds keeps a child that finishes at once from looping within one tick.
  const bool finished = ++done_ >= count_.Value() && count_.Value() > 0;
  return finished ? TaskStatus::Success : TaskStatus::Running;
}

TaskStatus Inverter::OnUpdate() {
  const TaskStatus status = Child().Tick();
  return status == TaskStatus::Running ? status : SuccessIf(status == TaskStatus::Failure);
}

TaskStatus AlwaysSucceed::OnUpdate() {
  return Child().Tick() == TaskStatus::Running ? TaskStatus::Running : TaskStatus::Success;
}

}  // namespace engine::tasks
