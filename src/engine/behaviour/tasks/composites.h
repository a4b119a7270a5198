#pragma once

#include "engine/behaviour/behaviour_task.h"

namespace engine::tasks {

/// Which running tasks the conditions of a sequence or selector may end.
enum class AbortMode { None, Self, LowerPriority, Both };
constexpr const char* EnumNames(AbortMode) { return "None Self LowerPriority Both"; }

/// A task with any number of children.
class Composite : public BehaviourTask {
 protected:
  void CheckChildCount(const DataNode& node, size_t count) const override;
};

/// Runs its children one after another, as many in one tick as finish at once.
class SerialComposite : public Composite {
 public:
  void Fields(FieldList& fields) override { fields.Add("abort", abort_); }
  bool IsCondition() const override;
  bool WantsToInterrupt() override;

 protected:
  /// It goes on to the next child for as long as they give `proceedOn`.
  explicit SerialComposite(TaskStatus proceedOn) : proceedOn_(proceedOn) {}

 private:
  void OnStart() override { current_ = 0; }
  TaskStatus OnUpdate() override;

  void RewindToChangedChild();
  size_t LeadingConditionCount() const;
  bool LeadingConditionsTurnedTrue();
  bool AnyChildTurnedTrue();

  TaskStatus proceedOn_;
  AbortMode abort_ = AbortMode::None;
  size_t current_ = 0;
};

/// Fails with the first child that fails.
class Sequence final : public SerialComposite {
 public:
  Sequence() : SerialComposite(TaskStatus::Success) {}
};

/// Succeeds with the first child that succeeds.
class Selector final : public SerialComposite {
 public:
  Selector() : SerialComposite(TaskStatus::Failure) {}
};

enum class ParallelEnd { All, First };
constexpr const char* EnumNames(ParallelEnd) { return "All First"; }

/// Ticks all its children. `All` succeeds when each has and fails as soon as one does; `First`
/// gives the result of the first to finish. Those still running then are aborted.
class Parallel final : public Composite {
 public:
  void Fields(FieldList& fields) override { fields.Add("until", until_); }

 private:
  void OnStart() override { starting_ = true; }
  TaskStatus OnUpdate() override;

  ParallelEnd until_ = ParallelEnd::All;
  bool starting_ = false;
};

}  // namespace engine::tasks
