/*
 * Leaf tasks that write or test a tree's variables. The setter does its work in `OnStart` and
 * finishes in the same tick through the default `OnUpdate`. The comparisons are conditions that
 * keep nothing between ticks and read their inputs afresh each time, so composites can ask them
 * again to notice a change.
 */
#pragma once

#include "engine/behaviour/behaviour_task.h"

namespace engine::tasks {

/// Copies "value" into "variable".
template <class T>
class SetValue : public BehaviourTask {
 public:
  void Fields(FieldList& fields) override {
    fields.Require("variable", variable_);
    fields.Require("value", value_);
  }

 private:
  // One copy per start: a later change to "value" does not reach "variable" until the task runs
  // again.
  void OnStart() override { variable_.SetValue(value_.Value()); }

  SharedVariable<T> variable_;
  SharedVariable<T> value_;
};

class SetBool final : public SetValue<bool> {};
class SetInt final : public SetValue<int> {};

class CompareBool final : public ConditionalTask {
 public:
  void Fields(FieldList& fields) override {
    fields.Require("variable", variable_);
    fields.Add("compareTo", compareTo_);
  }

 private:
  TaskStatus OnUpdate() override { return SuccessIf(variable_.Value() == compareTo_.Value()); }

  SharedBool variable_;
  // With "compareTo" left out, the task asks whether the variable is true.
  SharedBool compareTo_{true};
};

enum class Comparison { Equal, Less, Greater };
// The names stand in the order of the enumerators, so a new comparison belongs at the same place
// in both.
constexpr const char* EnumNames(Comparison) { return "Equal Less Greater"; }

class CompareInt final : public ConditionalTask {
 public:
  void Fields(FieldList& fields) override {
    fields.Require("variable", variable_);
    fields.Add("is", is_);
    fields.Require("compareTo", compareTo_);
  }

 private:
  // Exactly one of the three comparisons holds for any pair. With 3 against 5 the order is
  // negative, so only `Less` succeeds; with 5 against 5 only `Equal` does.
  TaskStatus OnUpdate() override {
    const auto order = variable_.Value() <=> compareTo_.Value();
    if (order == 0) return SuccessIf(is_ == Comparison::Equal);
    return SuccessIf(is_ == (order < 0 ? Comparison::Less : Comparison::Greater));
  }

  SharedInt variable_;
  Comparison is_ = Comparison::Equal;
  SharedInt compareTo_;
};

/// Succeeds while "variable" holds an object that has not been destroyed.
class ObjectIsSet final : public ConditionalTask {
 public:
  void Fields(FieldList& fields) override { fields.Require("variable", variable_); }

 private:
  TaskStatus OnUpdate() override { return SuccessIf(static_cast<bool>(variable_.Value())); }

  SharedSceneObject variable_;
};

}  // namespace engine::tasks
