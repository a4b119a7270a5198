/*
 * Runs child tasks in order or side by side. A serial composite keeps its place in `current_`
 * between ticks and, before going on, asks the earlier children whether to go back. A composite
 * that has finished can be asked the same by its parent through `WantsToInterrupt`, which ticks
 * its conditions again.
 */
#include "engine/behaviour/tasks/composites.h"

namespace engine::tasks {
namespace {

bool ConditionChanged(BehaviourTask& task) {
  // Read first, because `Tick` overwrites it.
  const TaskStatus before = task.LastStatus();
  return task.IsCondition() && task.Tick() != before;
}

}  // namespace

void Composite::CheckChildCount(const DataNode& node, size_t count) const {
  if (count == 0) node.Fail("this task needs children");
}

bool SerialComposite::IsCondition() const {
  // True only when every child is a condition, since one other child would make a repeated tick
  // have effects.
  return LeadingConditionCount() == GetChildren().size();
}

bool SerialComposite::WantsToInterrupt() {
  if (abort_ != AbortMode::LowerPriority && abort_ != AbortMode::Both) return false;
  return proceedOn_ == TaskStatus::Success ? LeadingConditionsTurnedTrue() : AnyChildTurnedTrue();
}

TaskStatus SerialComposite::OnUpdate() {
  RewindToChangedChild();
  // A child may stop the whole tree. It then gives `Failure`, on which a selector would start its
  // next child if `IsRunning` were not checked.
  for (; IsRunning() && current_ < GetChildren().size(); ++current_) {
    const TaskStatus status = GetChildren()[current_]->Tick();
    if (status != proceedOn_) return status;
  }
  return proceedOn_;
}

void SerialComposite::RewindToChangedChild() {
  const bool watchesOwn = abort_ == AbortMode::Self || abort_ == AbortMode::Both;
  for (size_t i = 0; i < current_; ++i) {
    BehaviourTask& child = *GetChildren()[i];
    if ((watchesOwn && ConditionChanged(child)) || child.WantsToInterrupt()) {
      // Aborts the child that was current and moves back to `i`. With `current_` 2 and a change in
      // child 0, child 2 is aborted and `current_` becomes 0, which also ends the loop.
      GetChildren()[std::exchange(current_, i)]->Abort();
    }
  }
}

size_t SerialComposite::LeadingConditionCount() const {
  const Children& children = GetChildren();
  return std::ranges::find_if_not(children, &BehaviourTask::IsCondition) - children.begin();
}

bool SerialComposite::LeadingConditionsTurnedTrue() {
  const size_t count = LeadingConditionCount();
  // `current_` still tells where the last run ended. With two conditions, 1 means that the second
  // failed, so success of both now is a change; 2 or more means that they held already and a later
  // child failed, so there is no interrupt. Without leading conditions the answer is always false.
  const bool heldBefore = current_ >= count;
  current_ = 0;
  while (current_ < count && GetChildren()[current_]->Tick() == TaskStatus::Success) ++current_;
  return !heldBefore && current_ == count;
}

bool SerialComposite::AnyChildTurnedTrue() {
  return std::ranges::any_of(GetChildren(), [](const auto& child) {
    if (!child->IsCondition()) return child->WantsToInterrupt();
    return ConditionChanged(*child) && child->LastStatus() == TaskStatus::Success;
  });
}

TaskStatus Parallel::OnUpdate() {
  const bool starting = std::exchange(starting_, false);
  bool anyRunning = false;
  for (const auto& child : GetChildren()) {
    // After the first tick, a child that is not running has finished and must not start again. In
    // `All` mode it has succeeded, as a failure returns at once.
    if (!IsRunning() || (!starting && !child->IsRunning())) continue;
    const TaskStatus status = child->Tick();
    if (status == TaskStatus::Running) {
      anyRunning = true;
    } else if (status == TaskStatus::Failure || until_ == ParallelEnd::First) {
      return status;
    }
  }
  return anyRunning ? TaskStatus::Running : TaskStatus::Success;
}

}  // namespace engine::tasks
