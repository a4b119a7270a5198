#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/ownership.h"
#include "engine/behaviour/behaviour_tree.h"

namespace zavudu {

class MobController;

/// Feeds one mob's behaviour tree: its stats, patrols, cover, panic and enemy. Without a tree every
/// operation that needs one does nothing.
class AiController : public Tracked {
 public:
  /// Puts the tree asset on the mob's view object and fills its variables. A null asset leaves the
  /// mob without a tree.
  AiController(MobController& mob, engine::Asset<engine::BehaviourTreeAsset> asset);

  virtual void SetEnabled(bool enable);
  void Disable() { SetEnabled(false); }
  void DieByImpulse() { SetEnabled(false); }
  /// The tree's "isSafe"; false without one.
  bool GetSafeCover();
  /// The tree's "leaving": the mob has set off for the level's exit; false without one.
  bool IsLeaving();
  /// The tree's "setsOffIn": the seconds until a leaving mob sets off, 0 once it has; 0 without
  /// one.
  float SetsOffIn();
  void AssignCover(std::optional<engine::Vec3> point);
  void AssignIdlePatrol(const std::optional<std::vector<engine::Vec3>>& points);
  void AssignBattlePatrol(const std::optional<std::vector<engine::Vec3>>& points);
  void AssignPanic(bool panic);
  void AssignEnemy(engine::SceneObject* enemy);
  /// Names the tree variable of a stat after its row's tech title.
  void AddKey(int32_t statId, std::string name);

  engine::BehaviourTree* Tree() const { return tree_.Get(); }

 private:
  void SetStatVariables();

  MobController& controller_;
  Ref<engine::BehaviourTree> tree_;
  std::map<std::string, std::string> nameConversion_;
};

}  // namespace zavudu
