#pragma once

#include "engine/behaviour/behaviour_task.h"
#include "engine/behaviour/variables.h"

namespace zavudu {

class MobController;

/// Picks the tree's mob an enemy again: sets "enemy" and the fighter's `Enemy`. Fails without one.
class SelectEnemyAction final : public engine::BehaviourTask {
 private:
  engine::TaskStatus OnUpdate() override;
};

/// Plays a state of the tree mob's view (an attack, say); the mob's weapon fires on the state's
/// events, never on its own. Fails for an object that is not a loaded mob.
class PlayMobAnimation final : public engine::BehaviourTask {
 public:
  void Fields(engine::FieldList& fields) override;

 private:
  engine::TaskStatus OnUpdate() override;

  engine::SharedText state_;
};

/// The mob whose view object runs the tree; null for any other object.
MobController* MobOfTree(const engine::SceneObject& object);

}  // namespace zavudu
