#pragma once

#include <string_view>

#include "core/context/context_instance.h"
#include "gameplay/states/game_state_variables.h"

namespace engine {
class BehaviourTree;
class SceneObject;
}  // namespace engine

namespace zavudu {

/// Owns the running game-state tree "ZavuduGameStates" on a lasting scene object, and writes the
/// tree's variables for gameplay code, which never runs states itself. A service of "Permanent".
/// A write takes effect for the tree's conditions on its next tick.
class GameStateManager final : public SharedObject {
 public:
  /// The tree's name in the resources.
  static constexpr std::string_view TreeName = "ZavuduGameStates";

  void SetProgress(LevelProgress progress);
  /// Sets `progress` to Complete first, so that a running level is left even when the type does
  /// not change.
  void SetLevelType(GameStateEnum type);
  /// `SetLevelType`, then Complete once more.
  void SetLevelTypeDebug(GameStateEnum type);
  void SetEnd(EndScreenType type);
  void SetBool(std::string_view name, bool value);
  void SetAmmo(bool hasAmmo) { SetBool(GameStateVariables::HasAmmo, hasAmmo); }

  LevelProgress GetProgress() const;
  GameStateEnum GetLevelType() const;
  EndScreenType GetEnd() const;
  /// False when the tree has no such bool.
  bool GetBool(std::string_view name) const;

  /// Whether the player may look around and shoot: no window is open and `progress` is Play.
  bool AllowLooking() const;

  /// The running tree; empty once disposed.
  Ref<engine::BehaviourTree> Tree() const { return tree_; }

 protected:
  void OnInit() override;
  void DisposeIfInitialized() override;
  void DisposeSubscriptions() override;

 private:
  Ref<engine::SceneObject> obj_;
  Ref<engine::BehaviourTree> tree_;
  SharedLevelProgressVariable progress_;
};

}  // namespace zavudu
