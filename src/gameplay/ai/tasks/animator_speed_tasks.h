#pragma once

#include "engine/behaviour/behaviour_task.h"
#include "engine/behaviour/variables.h"

namespace zavudu {

/// Sets the run speed of the tree mob's animator model, and its play speed to 1 when unset. Fails
/// on an object that is not a mob.
class SetAnimatorRunSpeed final : public engine::BehaviourTask {
 public:
  void Fields(engine::FieldList& fields) override { fields.Add("speed", speed); }

 private:
  void OnStart() override;
  engine::TaskStatus OnUpdate() override { return status_; }

  engine::SharedFloat speed;
  engine::TaskStatus status_ = engine::TaskStatus::Failure;
};

/// Sets the play speed of the tree mob's animator model.
class SetAnimatorSpeed final : public engine::BehaviourTask {
 public:
  void Fields(engine::FieldList& fields) override { fields.Add("speed", speed); }

 private:
  void OnStart() override;
  engine::TaskStatus OnUpdate() override { return status_; }

  engine::SharedFloat speed;
  engine::TaskStatus status_ = engine::TaskStatus::Failure;
};

}  // namespace zavudu
