#pragma once

#include "core/context/context.h"
#include "engine/behaviour/behaviour_task.h"

namespace zavudu {

/// The base of the state tasks of the game's trees. Before `Start` the task takes the context on
/// top of the `ContextHolderComponent` stack of the tree's object. A task that waits sets `status_`
/// to Running in `Start`, and its `OnUpdate` answers `status_` until its condition sets Success.
class GameStateBase : public engine::BehaviourTask {
 protected:
  /// Empty by default.
  virtual void Start() {}
  engine::TaskStatus OnUpdate() override { return status_; }

  /// Throws when the tree's object has no holder or an empty stack.
  Ref<Context> context_;
  engine::TaskStatus status_ = engine::TaskStatus::Success;

 private:
  void OnStart() final;
};

/// The holder on the tree's object, or none.
class ContextHolderComponent;
Ref<ContextHolderComponent> FindContextHolder(const engine::BehaviourTask& task);

}  // namespace zavudu
